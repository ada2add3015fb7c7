#pragma once

#include <string_view>

namespace krw::gedcom_export {

// Where the GEDCOM lines go, one at a time, without their line end. False when the line could not be
// written; the writer then stops at once.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual bool put(std::string_view line) = 0;
};

}  // namespace krw::gedcom_export

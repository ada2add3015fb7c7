#pragma once

#include <string>
#include <string_view>

#include "common/staged_file.h"
#include "gedscan/node.h"

// OUTPUT.LST: what the conversion found, in the order found, with the path of lines each finding concerns.
// Control bytes of the texts it is given show as stand-ins ("^[" for ESC).
namespace gedscan {

class Listing {
 public:
  // Writes to `file`, or keeps the whole text in memory when it is null.
  explicit Listing(common::StagedFile* file = nullptr) : file_(file) {}
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;

  // The message, then "-->" and the text of every line from the record's top line down to `node`.
  void report(std::string_view message, const Node& node);
  // A message that concerns no line.
  void report(std::string_view message);
  // A condition that ends the run; up to three texts on one line.
  void fatal(std::string_view a, std::string_view b = {}, std::string_view c = {});
  void heading(std::string_view text);
  void block_line(std::string_view label, std::string_view value);

  // Writes what is held to the file; false when the file could not be written in full, now or before.
  bool flush();
  // The text not yet written to a file (all of it for a listing in memory).
  const std::string& text() const { return buffer_; }

 private:
  void spill();

  common::StagedFile* file_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace gedscan

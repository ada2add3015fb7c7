#pragma once

#include <deque>
#include <initializer_list>
#include <string>

#include "platform/output_channel.h"

namespace platform {

// The output channel of tests: keeps what was written, and fails writes on request.
class MemoryChannel final : public OutputChannel {
 public:
  int write(std::string_view bytes) override {
    if (!failures_.empty()) {
      const int code = failures_.front();
      failures_.pop_front();
      return code;
    }
    bytes_.append(bytes);
    return 0;
  }

  // The next writes fail, one for each code given, with that code and without writing anything.
  void fail_next(std::initializer_list<int> codes) { failures_.insert(failures_.end(), codes); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::deque<int> failures_;
};

}  // namespace platform

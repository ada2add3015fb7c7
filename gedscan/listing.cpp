#include "gedscan/listing.h"

#include <vector>

namespace gedscan {
namespace {

constexpr std::size_t kSpillSize = 1 << 16;

// Texts from the GEDCOM file go into the listing with their control bytes as visible stand-ins (ESC as
// "^[", a line end as "^J", DEL as "^?"), so that showing the listing on a terminal cannot send it
// commands and every entry stays on its own lines. A tab is left as it is: it only moves the cursor.
void append_visible(std::string& out, std::string_view text) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\t') || c == 0x7F) {
      out += '^';
      out += static_cast<char>(c ^ 0x40);
    } else {
      out += ch;
    }
  }
}

}  // namespace

void Listing::spill() {
  if (buffer_.size() >= kSpillSize) flush();
}

void Listing::report(std::string_view message, const Node& node) {
  std::vector<const Node*> path;
  for (const Node* n = &node; n != nullptr; n = n->parent) path.push_back(n);
  buffer_ += '\n';
  append_visible(buffer_, message);
  buffer_ += '\n';
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    buffer_ += "-->";
    append_visible(buffer_, (*it)->text);
  }
  spill();
}

void Listing::report(std::string_view message) {
  buffer_ += '\n';
  append_visible(buffer_, message);
  buffer_ += '\n';
  spill();
}

void Listing::fatal(std::string_view a, std::string_view b, std::string_view c) {
  buffer_ += '\n';
  append_visible(buffer_, a);
  append_visible(buffer_, b);
  append_visible(buffer_, c);
  buffer_ += '\n';
  spill();
}

void Listing::heading(std::string_view text) { report(text); }

void Listing::block_line(std::string_view label, std::string_view value) {
  append_visible(buffer_, label);
  append_visible(buffer_, value);
  buffer_ += '\n';
  spill();
}

bool Listing::flush() {
  if (file_ == nullptr) return !failed_;
  if (!buffer_.empty() && !failed_) failed_ = !file_->write(buffer_).empty();
  buffer_.clear();
  return !failed_;
}

}  // namespace gedscan

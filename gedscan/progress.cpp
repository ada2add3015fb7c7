#include "gedscan/progress.h"

#include <algorithm>
#include <cstdio>

#include "common/blanks.h"

namespace gedscan {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr std::string_view kPrompt = "Enter the name of the GEDCOM input file: ";
constexpr std::array<std::string_view, 4> kLabels = {"Pass #", "Processing Person", "Processing Marriage",
                                                     "Processing Line"};

// Screen rows that a text takes when it starts at column 1 and wraps at the right edge.
int rows_taken(std::size_t length) { return length == 0 ? 1 : static_cast<int>((length - 1) / kColumns) + 1; }

}  // namespace

std::optional<std::string> Progress::ask_file_name() {
  if (screen_.positioned()) {
    screen_.clear();
    screen_.put(2, 1, kPrompt);
  } else {
    screen_.line(kPrompt);
  }
  auto name = screen_.read_line();
  // A name piped in does not show by itself; show it where it would have been typed.
  if (name && screen_.positioned() && !screen_.input_echoed()) screen_.put(2, 1 + kPrompt.size(), *name);
  return name;
}

void Progress::opening(std::string_view name) {
  const std::string text = "Opening " + std::string(name) + " for GEDCOM input";
  if (!screen_.positioned()) {
    screen_.line(text);
  } else {
    // The typed name ends its row(s); one line end more, the text, one more, then the labels.
    const int opening_row = 2 + rows_taken(kPrompt.size() + name.size()) + 1;
    label_row_ = std::min(opening_row + rows_taken(text.size()) + 1, kRows - 9);
    screen_.put(opening_row, 1, text);
    for (std::size_t i = 0; i < kLabels.size(); ++i) {
      screen_.put(label_row_ + static_cast<int>(i), 1, kLabels[i]);
    }
  }
  for (std::size_t i = 0; i < kLabels.size(); ++i) rows_[i] = std::string(kLabels[i]);
  labels_shown_ = true;
}

void Progress::set(int row, int col, std::string_view text) {
  std::string& r = rows_[static_cast<std::size_t>(row)];
  const auto at = static_cast<std::size_t>(col - 1);
  if (r.size() < at + text.size()) r.resize(at + text.size(), ' ');
  r.replace(at, text.size(), text);
  if (screen_.positioned()) screen_.put(label_row_ + row, col, text);
}

void Progress::pass(int pass) {
  char text[40];
  std::snprintf(text, sizeof text, "%1u %s", static_cast<unsigned>(pass),
                pass == 1 ? "- Processing Individuals" : "- Processing Marriages  ");
  set(0, 8, text);
}

void Progress::people(int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%5u", static_cast<unsigned>(count));
  set(1, 21, text);
}

void Progress::marriage(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%5u", static_cast<unsigned>(number));
  set(2, 21, text);
}

void Progress::lines(long count) {
  char text[24];
  std::snprintf(text, sizeof text, "%6ld", count);
  set(3, 20, text);
}

void Progress::end_pass() {
  if (screen_.positioned()) return;
  for (const auto& row : rows_) screen_.line(std::string(common::trim_right(row)));
}

void Progress::message(std::string_view text) {
  if (!screen_.positioned() || !labels_shown_) {
    screen_.line(text);
    return;
  }
  // Three line ends below the last label, then one row after another.
  if (next_message_row_ == 0) next_message_row_ = label_row_ + 3 + 3;
  screen_.put(std::min(next_message_row_, kRows), 1, text);
  ++next_message_row_;
}

void Progress::close() {
  if (screen_.positioned() && labels_shown_) screen_.line("");
}

}  // namespace gedscan

#pragma once

#include <array>
#include <string>
#include <vector>

#include "krw/database.h"
#include "krw/screen_kit.h"
#include "krw/tables.h"

namespace krw {

// The couple of the page drawn last, their parents and their children.
struct PageState {
  IndividualRecord husband;
  IndividualRecord wife;
  IndividualRecord husband_father;
  IndividualRecord husband_mother;
  IndividualRecord wife_father;
  IndividualRecord wife_mother;
  long husband_number = 0;
  long wife_number = 0;
  // One entry per child, in list order; the line is 56 characters with the child's own page in 51-55.
  std::vector<std::string> child_lines;
  std::vector<long> child_records;
  std::vector<int> child_colours;
  int child_top = 1;

  int child_count() const { return static_cast<int>(child_lines.size()); }
};

// The list shows two-digit child numbers, so a family shows at most 99 children.
inline constexpr int kMaxChildren = 99;

// What the family page screens work on: the kit, the database, its tables and the page state.
struct Browser {
  ScreenKit& kit;
  const Database& db;
  Tables& tables;
  PageState page;
};

// "{", the number right-aligned in 5 characters, "}".
std::string page_number_field(long page);

void draw_page_frame(Browser& b);
void draw_page(Browser& b, long page, bool quiet);
bool show_more_children(Browser& b);

}  // namespace krw

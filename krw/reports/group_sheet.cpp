/*
 * Lays out a family group sheet as pages of fixed-width text lines drawn with box characters. Each
 * sheet has a couple section for husband and wife with a strip to its right, then a children table
 * with two lines per child. group_sheet_pages builds every line first, using the page state and
 * the Sheet helper, which reads names, dates, places and link chains from the database.
 * print_group_sheet then sends the lines with a page eject after each page and stops once the
 * cancel flag is set. The children table runs on over further pages with its heading repeated, and
 * empty rows fill out each page's table.
 */
#include "krw/reports/group_sheet.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/blanks.h"
#include "common/number_text.h"
#include "krw/data/record_text.h"
#include "krw/print/line_output.h"

namespace krw::reports {
namespace {

namespace frame {
inline constexpr char vertical = '\xB3';            // │
inline constexpr char double_vertical = '\xBA';     // ║
inline constexpr char double_horizontal = '\xCD';   // ═
inline constexpr char horizontal = '\xC4';          // ─
inline constexpr char double_left = '\xC6';         // ╞
inline constexpr char double_right = '\xB5';        // ╡
inline constexpr char double_top_left = '\xD5';     // ╒
inline constexpr char double_top_right = '\xB8';    // ╕
inline constexpr char double_down = '\xD1';         // ╤
inline constexpr char double_cross = '\xD8';        // ╪
inline constexpr char double_up_double = '\xCA';    // ╩
inline constexpr char double_left_double = '\xB9';  // ╣
inline constexpr char left_tee = '\xC3';            // ├
inline constexpr char right_tee = '\xB4';           // ┤
inline constexpr char cross = '\xC5';               // ┼
inline constexpr char down = '\xC2';                // ┬
inline constexpr char up = '\xC1';                  // ┴
inline constexpr char bottom_left = '\xC0';         // └
inline constexpr char bottom_right = '\xD9';        // ┘
}  // namespace frame

// The frame of the couple's part: "│", 93 columns, "║" at column 95, then the strip.
constexpr int kCoupleWidth = 93;
// Widths of the padded fields in the couple's part and the children rows; the table's cell widths
// are given in the rule calls.
constexpr int kNameWidth = 83;
constexpr int kParentWidth = 37;
constexpr int kPlaceWidth = 65;
constexpr int kStripNameWidth = 26;
constexpr int kPreparerWidth = 35;
constexpr int kChildNameWidth = 29;
constexpr int kSpouseWidth = 25;
constexpr int kChildPlaceWidth = 22;
constexpr int kDeathPlaceWidth = 23;
constexpr int kRecordWidth = 10;

// Cuts longer text and pads shorter text with blanks, so the result is always exactly `width`
// characters; for example, pad("ab", 4) gives "ab  ".
std::string pad(std::string_view text, int width) {
  std::string out(text.substr(0, std::min(text.size(), static_cast<std::size_t>(width))));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

// A rule across the table: `left`, then each cell's width of `fill` followed by its joint.
std::string rule(char left, char fill, std::initializer_list<std::pair<int, char>> cells) {
  // For example, rule('L', '-', {{3, '+'}, {2, 'R'}}) gives "L---+--R".
  std::string line(1, left);
  for (const auto& [width, joint] : cells) {
    line.append(static_cast<std::size_t>(width), fill);
    line += joint;
  }
  return line;
}

// The joints fall where the couple's frame ends: 1+3+1+29+1+12+1+22+1+12+1+10+1 = 95, so the ╩
// meets the ║ at column 95. The 10 and 1 columns on either side of it make up the 12 of the
// death-date cell.
std::string table_top() {
  using namespace frame;
  return rule(double_left, double_horizontal,
              {{3, double_down},
               {29, double_down},
               {12, double_down},
               {22, double_down},
               {12, double_down},
               {10, double_up_double},
               {1, double_down},
               {23, double_down},
               {10, double_top_right}});
}

// A continuation page has no couple section above the table, so its death-date cell is a plain 12
// wide and the corner opens the frame.
std::string continued_top() {
  using namespace frame;
  return rule(double_top_left, double_horizontal,
              {{3, double_down},
               {29, double_down},
               {12, double_down},
               {22, double_down},
               {12, double_down},
               {12, double_down},
               {23, double_down},
               {10, double_top_right}});
}

// The first-spouse heading spans the marriage and death cells (12+1+12 = 25 columns), so the rule
// below has ╤ at that joint: a divider below it but none above.
std::vector<std::string> table_heading() {
  using namespace frame;
  const std::string v(1, vertical);
  return {
      v + "SEX" + v + "           CHILDREN          " + v + " BIRTH DATE " + v + "   B)IRTH or C)HRIS   " +
          v + " MARR DATE  " + v + " DEATH DATE " + v + "      DEATH PLACE      " + v + "  RECORD  " + v,
      v + "   " + v + "                             " + v + " CHRIS DATE " + v + "        PLACE         " +
          v + "      FIRST SPOUSE       " + v + "                       " + v + "  NUMBER  " + v,
      rule(double_left, double_horizontal,
           {{3, double_cross},
            {29, double_cross},
            {12, double_cross},
            {22, double_cross},
            {12, double_down},
            {12, double_cross},
            {23, double_cross},
            {10, double_right}}),
  };
}

// The ┬ reopens the divider between the marriage and death dates, which the child's first line has
// but the first-spouse line above does not.
std::string row_rule() {
  using namespace frame;
  return rule(left_tee, horizontal,
              {{3, cross},
               {29, cross},
               {12, cross},
               {22, cross},
               {12, down},
               {12, cross},
               {23, cross},
               {10, right_tee}});
}

// The 25 columns merge the marriage and death cells, because the last child's second line runs the
// spouse across both.
std::string bottom_rule() {
  using namespace frame;
  return rule(bottom_left, horizontal,
              {{3, up}, {29, up}, {12, up}, {22, up}, {25, up}, {23, up}, {10, bottom_right}});
}

// The texts of the sheet, from the records as the family page reads them.
class Sheet {
 public:
  Sheet(const data::Database& db, const data::Tables& t) : db_(db), t_(t) {}

  std::string name(const common::IndividualRecord& r, int width) const {
    return data::full_name(db_, r, width);
  }
  std::string date(const common::Event& e) const { return data::date_text(e.date); }
  std::string place(const common::Event& e) const { return data::place_text(db_, e.place); }

  // The person's first record number. A collapse copy is fetched with its split record's links, so its
  // first record is the person's, never the copy's own number; blank for a missing person.
  static std::string record_number(const common::IndividualRecord& r) {
    return r.main_record != 0 ? std::to_string(r.main_record) : std::string();
  }

  // The person's marriages less one: the records of the chain from the first record on.
  std::string other_marriages(const common::IndividualRecord& r) const {
    if (r.main_record == 0) return {};
    long count = 0;
    // A damaged file may link the chain in a ring: no person has more records than the file.
    for (long m = r.main_record; m != 0 && count <= t_.record_count; m = t_.other_marriage_table[m]) ++count;
    // For example, a chain of records 5 then 9 then 0 counts 2 records and shows 1.
    return std::to_string(count - 1);
  }

  // The spouse of the child's first marriage. The first record is fetched, so that a person split by the
  // collapse pass shows the spouse that the collapse copy took over.
  std::string first_spouse(const common::IndividualRecord& child) const {
    // Blanks of the cell's width keep the columns aligned when there is no first record or no
    // spouse.
    if (child.main_record == 0) return common::spaces(kSpouseWidth);
    const long spouse = data::fetch_record(db_, child.main_record).spouse;
    if (spouse == 0) return common::spaces(kSpouseWidth);
    return name(data::fetch_record(db_, spouse), kSpouseWidth);
  }

  std::vector<common::IndividualRecord> children(const common::IndividualRecord& husband) const {
    std::vector<common::IndividualRecord> list;
    // One flag per record number (index 0 unused) ends a sibling chain that loops back; the walk
    // also ends at the first number that db_.valid rejects.
    std::vector<bool> seen(static_cast<std::size_t>(t_.record_count) + 1, false);
    for (long c = husband.first_child; db_.valid(c) && !seen[static_cast<std::size_t>(c)];) {
      seen[static_cast<std::size_t>(c)] = true;
      list.push_back(data::fetch_record(db_, c));
      c = list.back().next_sibling;
    }
    return list;
  }

  // The two lines of a child's row (`k` its number, `c` nothing for a row without a child).
  std::vector<std::string> child_row(int k, const common::IndividualRecord* c) const {
    // Rows with no child are built from an empty record, so they go through the same formatting as
    // filled rows.
    static const common::IndividualRecord none{};
    const common::IndividualRecord& r = c != nullptr ? *c : none;
    const std::string birth_place = place(r.birth);
    // The birth place is shown with "B)"; when it is empty, the christening place is shown with
    // "C)", as the heading says.
    const CellLines where = birth_place.empty() ? split_cell(place(r.christening), "C)", kChildPlaceWidth)
                                                : split_cell(birth_place, "B)", kChildPlaceWidth);
    const CellLines death_place = split_cell(place(r.death), "", kDeathPlaceWidth);
    const std::string number = c != nullptr ? record_number(r) : std::string();
    // Centres the number in 10 columns; for example, "1234" gets (10-4)/2 = 3 blanks before it and
    // is padded to 7 after.
    const int before = (kRecordWidth - static_cast<int>(number.size())) / 2;
    const std::string centred = common::spaces(before) + pad(number, kRecordWidth - before);
    // Any sex code other than M or F prints as a blank.
    const char sex = r.sex == 'M' || r.sex == 'F' ? static_cast<char>(r.sex) : ' ';
    const std::string v(1, frame::vertical);
    return {
        v + common::right_aligned(k, 3) + v + name(r, kChildNameWidth) + v + date(r.birth) + " " + v +
            where.first + v + date(r.marriage) + " " + v + date(r.death) + " " + v + death_place.first + v +
            centred + v,
        v + " " + sex + " " + v + common::spaces(kChildNameWidth) + v + date(r.christening) + " " + v +
            where.second + v + (c != nullptr ? first_spouse(r) : common::spaces(kSpouseWidth)) + v +
            death_place.second + v + common::spaces(kRecordWidth) + v,
    };
  }

 private:
  const data::Database& db_;
  const data::Tables& t_;
};

}  // namespace

// Splits a cell's text over two lines of `width` characters, with the prefix counting against the
// first. Empty text gives two blank lines, and text that fits within the room after the prefix
// stays on the first line.
CellLines split_cell(std::string_view text, std::string_view prefix, int width) {
  const std::string blank = common::spaces(width);
  if (text.empty()) return {blank, blank};
  // The room left after the prefix is never below zero.
  const auto room = static_cast<std::size_t>(std::max(width - static_cast<int>(prefix.size()), 0));
  const std::string x(prefix);
  if (text.size() <= room) return {pad(x + std::string(text), width), blank};
  // The last blank that leaves the words before it within the room, the blank counted in.
  const std::size_t at = room > 0 ? text.rfind(' ', room - 1) : std::string_view::npos;
  // For example, "Salt Lake City" with prefix "B)" and width 10 has room 8. The last blank at or
  // before index 7 is at 4, giving "B)Salt    " and "Lake City ".
  if (at != std::string_view::npos) {
    return {pad(x + std::string(text.substr(0, at + 1)), width), pad(text.substr(at + 1), width)};
  }
  // With no blank inside the room, the first line is cut at the room. The second line takes the
  // text after the first blank, or stays blank when there is none.
  const std::size_t first_blank = text.find(' ');
  return {x + std::string(text.substr(0, room)),
          first_blank == std::string_view::npos ? blank : pad(text.substr(first_blank + 1), width)};
}

// Every couple line is 1 + 93 + 1 columns up to the double bar, and the strip follows it.
std::vector<std::vector<std::string>> group_sheet_pages(const data::Database& db, const data::Tables& t,
                                                        const browse::PageState& page, long page_number) {
  const Sheet sheet(db, t);
  const common::IndividualRecord& h = page.husband;
  const common::IndividualRecord& w = page.wife;
  const std::string v(1, frame::vertical);
  const std::string dv(1, frame::double_vertical);
  const std::string preparer = common::spaces(kPreparerWidth);  // nothing fills the preparer's lines
  const std::string h_name = sheet.name(h, kNameWidth);
  const std::string w_name = sheet.name(w, kNameWidth);
  auto event_line = [&](std::string_view label, const common::Event& e) {
    return v + std::string(label) + sheet.date(e) + "  PLACE: " + pad(sheet.place(e), kPlaceWidth) + " " + dv;
  };
  auto parents_line = [&](const common::IndividualRecord& father, const common::IndividualRecord& mother) {
    return v + " FATHER: " + sheet.name(father, kParentWidth) +
           " MOTHER: " + sheet.name(mother, kParentWidth) + " " + dv;
  };

  // Lines of the husband's part carry a strip after the ║, holding both names cut to 26 columns
  // with their birth years, then the preparer heading and its blank lines.
  std::vector<std::string> lines = {
      v + " HUSBAND: " + h_name + dv + " HUSB: " + h_name.substr(0, kStripNameWidth) +
          data::year_text(h.birth.date),
      v + common::spaces(kCoupleWidth) + dv + " WIFE: " + w_name.substr(0, kStripNameWidth) +
          data::year_text(w.birth.date),
      event_line(" BORN: ", h.birth),
      event_line(" CHR:  ", h.christening) + " PREPARED BY:",
      event_line(" MARR: ", h.marriage) + "  " + preparer,
      event_line(" DIED: ", h.death) + "  " + preparer,
      event_line(" BUR:  ", h.burial) + "  " + preparer,
      parents_line(page.husband_father, page.husband_mother) + "  " + preparer,
      v + " RECORD NUMBER: " + pad(Sheet::record_number(h), 31) +
          "OTHER WIVES: " + pad(sheet.other_marriages(h), 33) + dv,
      frame::double_left + std::string(kCoupleWidth, frame::double_horizontal) + frame::double_left_double +
          " PAGE: " + std::to_string(page_number),
      v + " WIFE:    " + w_name + dv,
      v + common::spaces(kCoupleWidth) + dv,
      event_line(" BORN: ", w.birth),
      event_line(" CHR:  ", w.christening),
      event_line(" DIED: ", w.death),
      event_line(" BUR:  ", w.burial),
      parents_line(page.wife_father, page.wife_mother),
      v + " RECORD NUMBER: " + pad(Sheet::record_number(w), 31) +
          "OTHER HUSBS: " + pad(sheet.other_marriages(w), 33) + dv,
      table_top(),
  };
  // Kept apart, because each continuation page repeats it after its top rule.
  const std::vector<std::string> heading = table_heading();
  lines.insert(lines.end(), heading.begin(), heading.end());

  const std::vector<common::IndividualRecord> children = sheet.children(h);
  const int count = static_cast<int>(children.size());
  std::vector<std::vector<std::string>> pages;
  int k = 1;
  // The first page holds kSheetFirstPageChildren rows and each later page kSheetMorePageChildren.
  // Rows past the last child are empty, so every page's table is full.
  for (int rows = kSheetFirstPageChildren;; rows = kSheetMorePageChildren) {
    // `last` is the number of this page's final row, which closes with the bottom rule instead of
    // a row rule.
    const int last = k + rows - 1;
    for (; k <= last; ++k) {
      const auto row = sheet.child_row(k, k <= count ? &children[static_cast<std::size_t>(k - 1)] : nullptr);
      lines.insert(lines.end(), row.begin(), row.end());
      lines.push_back(k == last ? bottom_rule() : row_rule());
    }
    // For example, when there are exactly as many children as the first page has rows, k ends one
    // past count and no continuation page follows.
    if (k > count) break;
    // Otherwise the page closes with a note, and a new page starts with the continued top and the
    // heading.
    lines.emplace_back("Children continued on next page");
    pages.push_back(std::move(lines));
    lines = {continued_top()};
    lines.insert(lines.end(), heading.begin(), heading.end());
  }
  pages.push_back(std::move(lines));
  return pages;
}

void print_group_sheet(browse::RunState& s, long page_number) {
  print::Printer& p = s.printer;
  for (const auto& page : group_sheet_pages(s.db, s.tables, s.page, page_number)) {
    for (const std::string& line : page) {
      // Checked before each line, so ESC or giving up on the device stops the sheet partway
      // through a page.
      if (p.cancel) return;
      print::send_line(p, line, true);
    }
    // The page eject follows each page; send_line passes it as it is.
    print::send_line(p, "\f", false);
  }
}

}  // namespace krw::reports

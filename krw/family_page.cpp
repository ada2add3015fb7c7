/*
 * Draws one family page of the browser: the fixed frame, the couple whose first record belongs to
 * the page, each partner's parents, the marriage date and a scrolling list of their children.
 * draw_page resets Browser::page and refills it from the database, so show_more_children works on
 * the page drawn last and must follow draw_page. Person colours come from the tables' tree marks
 * and tree start. Page numbers in braces come from the page table.
 */
#include "krw/family_page.h"

#include <unordered_set>

#include "krw/record_text.h"

namespace krw {
namespace {

// Rows 17 to 21 of the children box; show_more_children steps child_top by this.
constexpr int kChildRows = 5;

// The colours of a person's names and dates: marked people and the tree's start person stand out.
void set_person_colours(Browser& b, long record) {
  // Record 0 means no person, so the caller's colour stays.
  if (record == 0) return;
  const ColourSet& c = b.kit.colours();
  if (b.tables.tree_mark(record) != 'N') b.kit.set_colour(c.mark_fg, c.mark_bg);
  // Set after the mark colour, so a marked start person shows the start colours.
  if (record == b.tables.tree_start) b.kit.set_colour(c.start_fg, c.start_bg);
}

// Three lines, each centred in 15 columns: both given names, then the surname line.
void draw_person_names(Browser& b, const IndividualRecord& r, int first_row, int col) {
  b.kit.write_at(first_row, col, center_text(b.db.name_text(r.given1), 15));
  b.kit.write_at(first_row + 1, col, center_text(b.db.name_text(r.given2), 15));
  b.kit.write_at(first_row + 2, col, center_text(surname_line(b.db, r), 15));
}

// An empty slot (record 0) is left blank, as draw_page has cleared the box before.
void draw_grandparent(Browser& b, const IndividualRecord& r, long record, int col) {
  if (record == 0) return;
  const ColourSet& c = b.kit.colours();
  b.kit.set_colour(c.bright_fg, c.bright_bg);
  set_person_colours(b, record);
  draw_person_names(b, r, 2, col);
  b.kit.write_at(5, col + 1, "b" + year_text(r.birth.date) + "   d" + year_text(r.death.date));
}

// Unlike a grandparent, a partner is drawn even when record is 0, so the Born: and Died: labels
// always appear.
void draw_partner(Browser& b, const IndividualRecord& r, long record, int name_col, int date_col) {
  const ColourSet& c = b.kit.colours();
  b.kit.set_colour(c.bright_fg, c.bright_bg);
  set_person_colours(b, record);
  draw_person_names(b, r, 9, name_col);
  b.kit.write_at(12, date_col, "Born: " + date_text(r.birth.date));
  b.kit.write_at(13, date_col, "Died: " + date_text(r.death.date));
}

// The page of the person's next marriage, or of the first one from the last; nothing for one marriage.
void draw_other_marriage(Browser& b, const IndividualRecord& r, long record, int col) {
  const Tables& t = b.tables;
  if (r.other_marriage != 0) {
    b.kit.write_at(15, col, page_number_field(t.page_table[r.other_marriage]));
  } else if (record != 0 && t.page_table[r.main_record] != t.page_table[record]) {
    b.kit.write_at(15, col, page_number_field(t.page_table[r.main_record]));
  }
}

std::string child_line(Browser& b, int number, const IndividualRecord& child) {
  // 0 means the child has no page of their own; the braces then hold five blanks so every line
  // keeps its width.
  const long own_page = b.tables.page_table[child.main_record];
  return right_aligned(number, 2) + " " + full_name(b.db, child, 33) + " b" + year_text(child.birth.date) +
         " d" + year_text(child.death.date) + " {" + (own_page != 0 ? right_aligned(own_page, 5) : "     ") +
         "}";
}

void collect_children(Browser& b) {
  PageState& p = b.page;
  const ColourSet& c = b.kit.colours();
  // Children are listed only when the page has a husband number; the chain starts at the wife's
  // first child.
  long child = (p.wife.first_child != 0 && p.husband_number != 0) ? p.wife.first_child : 0;
  // A damaged file may link the children in a ring or outside the file: each child is listed once.
  std::unordered_set<long> seen;
  // Stops at the end of the sibling chain, at an invalid record, at kMaxChildren, or when insert
  // returns false for a repeated record.
  while (child != 0 && b.db.valid(child) && p.child_count() < kMaxChildren && seen.insert(child).second) {
    const IndividualRecord ch = fetch_record(b.db, child);
    // The count before this child plus one, so numbering starts at 1, e.g. right_aligned(3, 2)
    // gives " 3".
    p.child_lines.push_back(child_line(b, p.child_count() + 1, ch));
    p.child_records.push_back(child);
    int colour = c.bright_fg;
    if (b.tables.tree_mark(child) != 'N') colour = c.mark_fg;
    // As in set_person_colours, the start colour wins over the mark colour.
    if (child == b.tables.tree_start) colour = c.start_fg;
    p.child_colours.push_back(colour);
    child = ch.next_sibling;
  }
}

void show_child_rows(Browser& b) {
  const PageState& p = b.page;
  const ColourSet& c = b.kit.colours();
  for (int j = 0; j < kChildRows; ++j) {
    // child_top is 1-based; k is the list number shown on row j, and rows past the last child are
    // left as they are.
    const int k = p.child_top + j;
    if (k > p.child_count()) continue;
    const int colour = p.child_colours[static_cast<std::size_t>(k - 1)];
    // Only the foreground is stored per child: plain children use the bright background, marked
    // and start children the mark background.
    if (colour == c.bright_fg) {
      b.kit.set_colour(c.bright_fg, c.bright_bg);
    } else {
      b.kit.set_colour(colour, c.mark_bg);
    }
    b.kit.write_at(17 + j, 13, p.child_lines[static_cast<std::size_t>(k - 1)]);
  }
}

void draw_children_footer(Browser& b) {
  const ColourSet& c = b.kit.colours();
  b.kit.set_colour(c.page_fg, c.page_bg);
  if (b.page.child_count() <= kChildRows) {
    // Five children or fewer fit, so the border is plain; its 29 characters cover a hint left by
    // an earlier page.
    b.kit.write_at(22, 32, std::string(29, box::horizontal));
    return;
  }
  b.kit.write_at(22, 32, std::string(1, box::tee_left));
  b.kit.set_colour(c.highlight_fg, c.dialog_bg);
  b.kit.write(" M");
  b.kit.set_colour(c.dialog_fg, c.dialog_bg);
  b.kit.write("ore children ");
  b.kit.set_colour(c.page_fg, c.page_bg);
  b.kit.write(std::string(1, box::tee_right));
}

}  // namespace

// Page 42 gives "{   42}", seven characters, the width draw_page blanks before writing a field.
std::string page_number_field(long page) { return "{" + right_aligned(page, 5) + "}"; }

void draw_page_frame(Browser& b) {
  ScreenKit& k = b.kit;
  const int fg = k.colours().page_fg;
  const int bg = k.colours().page_bg;
  k.draw_box(1, 1, 23, 80, Frame::none, fg, bg);
  for (int left : {4, 22, 43, 61}) k.draw_box(1, left, 6, left + 16, Frame::single, fg, bg);
  k.draw_box(8, 11, 14, 31, Frame::double_line, fg, bg);
  k.draw_box(8, 50, 14, 70, Frame::double_line, fg, bg);
  k.draw_box(16, 11, 22, 70, Frame::single, fg, bg);
  k.set_colour(fg, bg);
  for (int col : {12, 30, 51, 69}) k.write_at(6, col, "\xC2");
  const std::string parents_line = "\xC0" + std::string(8, '\xC4') + "\xC2" + std::string(8, '\xC4') + "\xD9";
  k.write_at(7, 12, parents_line);
  k.write_at(7, 51, parents_line);
  for (int col : {21, 60}) {
    k.write_at(8, col, "\xCF");
    k.write_at(14, col, "\xD1");
  }
  k.write_at(15, 21, "\xC0" + std::string(18, '\xC4') + "\xC2" + std::string(19, '\xC4') + "\xD9");
  k.write_at(16, 40, "\xC1");
}

void draw_page(Browser& b, long page, bool quiet) {
  ScreenKit& k = b.kit;
  const ColourSet& c = k.colours();
  const Tables& t = b.tables;
  if (!quiet) {
    k.show_prompt(" Drawing tree chart, please wait.....");
  }
  for (int left : {5, 23, 44, 62}) k.draw_box(2, left, 5, left + 14, Frame::none, c.page_fg, c.page_bg);
  k.draw_box(9, 12, 13, 30, Frame::none, c.page_fg, c.page_bg);
  k.draw_box(9, 51, 13, 69, Frame::none, c.page_fg, c.page_bg);
  k.draw_box(17, 12, 21, 69, Frame::none, c.page_fg, c.page_bg);

  PageState& p = b.page;
  p = PageState{};
  // A first record not marked F is taken as the husband and its spouse as the wife; a page without
  // a record (0) leaves both empty.
  const long first = t.first_record_of_page(page);
  const IndividualRecord r = first != 0 ? fetch_record(b.db, first) : IndividualRecord{};
  if (r.sex != 'F') {
    p.husband = r;
    if (r.spouse != 0) p.wife = fetch_record(b.db, r.spouse);
  } else {
    p.wife = r;
    if (r.spouse != 0) p.husband = fetch_record(b.db, r.spouse);
  }
  // Each partner's number is read from the other's spouse link; a missing side stays 0.
  p.husband_number = p.wife.spouse;
  p.wife_number = p.husband.spouse;

  k.set_colour(c.bright_fg, c.bright_bg);
  // Seven blanks clear the parents' page fields of the page drawn before.
  k.write_at(7, 4, std::string(7, ' '));
  k.write_at(7, 71, std::string(7, ' '));
  if (p.husband.father != 0) {
    p.husband_father = fetch_record(b.db, p.husband.father);
    if (p.husband_father.spouse != 0) p.husband_mother = fetch_record(b.db, p.husband_father.spouse);
    k.write_at(7, 4, page_number_field(t.page_table[p.husband.father]));
  }
  if (p.wife.father != 0) {
    p.wife_father = fetch_record(b.db, p.wife.father);
    if (p.wife_father.spouse != 0) p.wife_mother = fetch_record(b.db, p.wife_father.spouse);
    k.write_at(7, 71, page_number_field(t.page_table[p.wife.father]));
  }
  k.write_at(15, 11, std::string(7, ' '));
  k.write_at(15, 64, std::string(7, ' '));

  k.set_colour(c.page_fg, c.page_bg);
  k.write_at(23, 35, "Page " + right_aligned(page, 5));

  draw_grandparent(b, p.husband_father, p.husband.father, 5);
  // A grandmother is found only through the grandfather's spouse link.
  draw_grandparent(b, p.husband_mother, p.husband_father.spouse, 23);
  draw_grandparent(b, p.wife_father, p.wife.father, 44);
  draw_grandparent(b, p.wife_mother, p.wife_father.spouse, 62);

  draw_partner(b, p.husband, p.husband_number, 14, 13);
  draw_partner(b, p.wife, p.wife_number, 53, 52);

  k.set_colour(c.bright_fg, c.bright_bg);
  draw_other_marriage(b, p.husband, p.husband_number, 11);
  draw_other_marriage(b, p.wife, p.wife_number, 64);

  k.write_at(12, 37, "Marriage");
  k.write_at(13, 35, date_text(p.husband.marriage.date));

  collect_children(b);
  show_child_rows(b);
  draw_children_footer(b);
}

bool show_more_children(Browser& b) {
  PageState& p = b.page;
  const int before = p.child_top;
  // With 12 children: 1+4<12 gives 6, 6+4<12 gives 11, then 11+4 is not below 12 and it wraps to
  // 1. With 5 or fewer nothing changes and false is returned.
  if (p.child_top + 4 < p.child_count()) {
    p.child_top += kChildRows;
  } else if (p.child_top > 1) {
    p.child_top = 1;
  }
  if (p.child_top == before) return false;
  const ColourSet& c = b.kit.colours();
  // Cleared first because show_child_rows skips rows past the last child.
  b.kit.draw_box(17, 12, 21, 69, Frame::none, c.bright_fg, c.bright_bg);
  show_child_rows(b);
  return true;
}

}  // namespace krw

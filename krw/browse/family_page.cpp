/*
 * Draws the family page. A fixed frame is drawn once; then for each page the boxes are emptied,
 * the couple is loaded into s.page, and the grandparents, partners, page-number fields, marriage
 * date and up to five child rows are written into it. Linked pages appear as braced number fields
 * on the screen, and page_in_field reads them back from the screen text, so the command loop takes
 * the other marriages from what is shown. show_more_children moves through the children five at a
 * time and returns to the first five after the last group.
 */
#include "krw/browse/family_page.h"

#include "common/number_text.h"
#include "krw/data/record_text.h"

namespace krw::browse {
namespace {

// Rows 17 to 21 of the children's box.
constexpr int kChildRows = 5;
// Where the pages of the partners' parents stand, the brace included.
constexpr int kParentsPageRow = 7;
constexpr int kHusbandParentsCol = 4;
constexpr int kWifeParentsCol = 71;

// Written over a page field before the new field goes in, so a shorter or absent field leaves no
// digits of the previous page behind.
const std::string kBlankPageField(7, ' ');

// The colours of a person's names and dates: marked people and the tree's start person stand out.
void set_person_colours(RunState& s, long record) {
  // A missing person (record 0) keeps the colours the caller set.
  if (record == 0) return;
  const ui::ColourSet& c = s.kit.colours();
  // The start person's colours are applied last, so they win over the mark colours when both
  // apply.
  if (s.marks.marked(record)) s.kit.set_colour(c.mark_fg, c.mark_bg);
  if (record == s.marks.start) s.kit.set_colour(c.start_fg, c.start_bg);
}

void draw_person_names(RunState& s, const common::IndividualRecord& r, int first_row, int col) {
  // Given names and the surname line, each centred in 15 columns on three rows from first_row.
  s.kit.write_at(first_row, col, ui::center_text(s.db.name_text(r.given1), 15));
  s.kit.write_at(first_row + 1, col, ui::center_text(s.db.name_text(r.given2), 15));
  s.kit.write_at(first_row + 2, col, ui::center_text(data::surname_line(s.db, r), 15));
}

void draw_grandparent(RunState& s, const common::IndividualRecord& r, long record, int col) {
  // An absent grandparent leaves the box that clear_boxes emptied.
  if (record == 0) return;
  const ui::ColourSet& c = s.kit.colours();
  s.kit.set_colour(c.bright_fg, c.bright_bg);
  set_person_colours(s, record);
  draw_person_names(s, r, 2, col);
  s.kit.write_at(5, col + 1, "b" + data::year_text(r.birth.date) + "   d" + data::year_text(r.death.date));
}

void draw_partner(RunState& s, const common::IndividualRecord& r, long record, int name_col, int date_col) {
  const ui::ColourSet& c = s.kit.colours();
  s.kit.set_colour(c.bright_fg, c.bright_bg);
  set_person_colours(s, record);
  draw_person_names(s, r, 9, name_col);
  s.kit.write_at(12, date_col, "Born: " + data::date_text(r.birth.date));
  s.kit.write_at(13, date_col, "Died: " + data::date_text(r.death.date));
}

// With no page in the optional, the blank field written earlier stays.
void draw_page_field(RunState& s, int row, int brace_col, const std::optional<long>& page) {
  if (page) s.kit.write_at(row, brace_col, page_number_field(*page));
}

// The children's list has one background for marked children and the tree's start person.
void show_child_rows(RunState& s) {
  const PageState& p = s.page;
  const ui::ColourSet& c = s.kit.colours();
  for (int j = 0; j < kChildRows; ++j) {
    // k is the 1-based child number. With child_top 6 and 8 children, rows 17 to 19 show children
    // 6 to 8 and rows 20 and 21 are skipped.
    const int k = p.child_top + j;
    if (k > p.child_count()) continue;
    const long child = p.child_records[static_cast<std::size_t>(k - 1)];
    // The start person is tested first and keeps the mark background with the start foreground.
    if (child == s.marks.start) {
      s.kit.set_colour(c.start_fg, c.mark_bg);
    } else if (s.marks.marked(child)) {
      s.kit.set_colour(c.mark_fg, c.mark_bg);
    } else {
      s.kit.set_colour(c.bright_fg, c.bright_bg);
    }
    s.kit.write_at(17 + j, 13, p.child_lines[static_cast<std::size_t>(k - 1)]);
  }
}

void draw_children_footer(RunState& s) {
  const ui::ColourSet& c = s.kit.colours();
  s.kit.set_colour(c.page_fg, c.page_bg);
  // Five children or fewer leave the line at the box's bottom plain; more children put the "More
  // children" label between two tees.
  if (s.page.child_count() <= kChildRows) {
    s.kit.write_at(22, 32, std::string(29, ui::box::horizontal));
    return;
  }
  s.kit.write_at(22, 32, std::string(1, ui::box::tee_left));
  s.kit.set_colour(c.highlight_fg, c.dialog_bg);
  s.kit.write(" M");
  s.kit.set_colour(c.dialog_fg, c.dialog_bg);
  s.kit.write("ore children ");
  s.kit.set_colour(c.page_fg, c.page_bg);
  s.kit.write(std::string(1, ui::box::tee_right));
}

// Empties the boxes of the people and the children.
void clear_boxes(ui::ScreenKit& k) {
  const ui::ColourSet& c = k.colours();
  // Each cleared area is the inside of a frame box: the top boxes are framed from left to left+16
  // on rows 1 to 6, so columns left+1 to left+15 on rows 2 to 5 are cleared.
  for (int left : {5, 23, 44, 62}) k.draw_box(2, left, 5, left + 14, ui::Frame::none, c.page_fg, c.page_bg);
  k.draw_box(9, 12, 13, 30, ui::Frame::none, c.page_fg, c.page_bg);
  k.draw_box(9, 51, 13, 69, ui::Frame::none, c.page_fg, c.page_bg);
  k.draw_box(17, 12, 21, 69, ui::Frame::none, c.page_fg, c.page_bg);
}

}  // namespace

std::string page_number_field(long page) {
  return "{" + common::right_aligned(page, static_cast<int>(kPageNumberWidth)) + "}";
}

// draw_page writes the other-marriage fields with their brace at col - 1, so the digits start at
// field.col and fill kPageNumberWidth columns.
long page_in_field(const platform::Screen& screen, const PageField& field) {
  return page_number_in(
      screen.row_text(field.row, field.col, field.col + static_cast<int>(kPageNumberWidth) - 1));
}

// Drawn once before page 1; draw_page only empties the inner boxes and never redraws this frame.
void draw_page_frame(ui::ScreenKit& k) {
  const int fg = k.colours().page_fg;
  const int bg = k.colours().page_bg;
  k.draw_box(1, 1, 23, 80, ui::Frame::none, fg, bg);
  for (int left : {4, 22, 43, 61}) k.draw_box(1, left, 6, left + 16, ui::Frame::single, fg, bg);
  k.draw_box(8, 11, 14, 31, ui::Frame::double_line, fg, bg);
  k.draw_box(8, 50, 14, 70, ui::Frame::double_line, fg, bg);
  k.draw_box(16, 11, 22, 70, ui::Frame::single, fg, bg);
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

void draw_page(RunState& s, long page, bool quiet) {
  ui::ScreenKit& k = s.kit;
  const ui::ColourSet& c = k.colours();
  if (!quiet) k.show_prompt(" Drawing tree chart, please wait.....");
  clear_boxes(k);
  // s.page is replaced before anything is drawn, so every helper below reads the new page.
  s.page = load_page(s.db, s.tables, page);
  const PageState& p = s.page;

  k.set_colour(c.bright_fg, c.bright_bg);
  k.write_at(kParentsPageRow, kHusbandParentsCol, kBlankPageField);
  k.write_at(kParentsPageRow, kWifeParentsCol, kBlankPageField);
  draw_page_field(s, kParentsPageRow, kHusbandParentsCol, p.husband_parents_page);
  draw_page_field(s, kParentsPageRow, kWifeParentsCol, p.wife_parents_page);
  k.write_at(kHusbandOtherMarriage.row, kHusbandOtherMarriage.col - 1, kBlankPageField);
  k.write_at(kWifeOtherMarriage.row, kWifeOtherMarriage.col - 1, kBlankPageField);

  k.set_colour(c.page_fg, c.page_bg);
  k.write_at(23, 35, "Page " + common::right_aligned(page, 5));

  // Each mother's record number is her husband's spouse field; when that field is 0, her box stays
  // empty.
  draw_grandparent(s, p.husband_father, p.husband.father, 5);
  draw_grandparent(s, p.husband_mother, p.husband_father.spouse, 23);
  draw_grandparent(s, p.wife_father, p.wife.father, 44);
  draw_grandparent(s, p.wife_mother, p.wife_father.spouse, 62);

  // The partners are drawn even with record number 0; only their special colours are skipped.
  draw_partner(s, p.husband, p.husband_number, 14, 13);
  draw_partner(s, p.wife, p.wife_number, 53, 52);

  k.set_colour(c.bright_fg, c.bright_bg);
  draw_page_field(s, kHusbandOtherMarriage.row, kHusbandOtherMarriage.col - 1, p.husband_other_page);
  draw_page_field(s, kWifeOtherMarriage.row, kWifeOtherMarriage.col - 1, p.wife_other_page);

  k.write_at(12, 37, "Marriage");
  // The marriage date comes from the husband's record, as on the details chart.
  k.write_at(13, 35, data::date_text(p.husband.marriage.date));

  show_child_rows(s);
  draw_children_footer(s);
}

bool show_more_children(RunState& s) {
  PageState& p = s.page;
  const int before = p.child_top;
  // With 8 children, the first call moves child_top from 1 to 6 and the second, since 6+4 is not
  // below 8, returns it to 1. With 5 children nothing changes and false is returned.
  if (p.child_top + 4 < p.child_count()) {
    p.child_top += kChildRows;
  } else if (p.child_top > 1) {
    p.child_top = 1;
  }
  if (p.child_top == before) return false;
  const ui::ColourSet& c = s.kit.colours();
  // The box is cleared first, so rows past the last child of the new view come out blank.
  s.kit.draw_box(17, 12, 21, 69, ui::Frame::none, c.bright_fg, c.bright_bg);
  show_child_rows(s);
  return true;
}

}  // namespace krw::browse

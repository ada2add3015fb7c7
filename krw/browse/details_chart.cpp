#include "krw/browse/details_chart.h"

#include "common/number_text.h"
#include "krw/data/record_text.h"

namespace krw::browse {
namespace {

std::string event_line(const data::Database& db, common::DateCode date, const common::Place& place) {
  return data::date_text(date) + "   " + data::place_text(db, place).substr(0, 44);
}

std::string event_line(const data::Database& db, const common::Event& e) {
  return event_line(db, e.date, e.place);
}

struct Row {
  int row;
  const char* label;
  std::string data;
};

// The person's first record. A collapse copy is its own main record, so the number is taken from the
// record it was split from: the same man shows one number on every page he is on.
long first_record_of(const RunState& s, long record) {
  const long collapse_link = s.db.read_record(record).collapse_link;
  if (collapse_link < 0 && s.db.valid(-collapse_link)) return s.tables.main_record_table[-collapse_link];
  return s.tables.main_record_table[record];
}

std::string name_row(RunState& s, const common::IndividualRecord& r, long record) {
  // A partner missing from a damaged file has no record number to show.
  const std::string number = record != 0 ? common::right_aligned(first_record_of(s, record), 5) : "     ";
  return data::full_name(s.db, r, 48) + "Rec# " + number;
}

}  // namespace

void draw_details(RunState& s, bool quiet) {
  ui::ScreenKit& k = s.kit;
  const ui::ColourSet& c = k.colours();
  const PageState& p = s.page;
  if (!quiet) k.show_prompt(" Drawing details chart, please wait.....");
  k.draw_box(1, 4, 17, 77, ui::Frame::double_line, c.page_fg, c.page_bg);
  k.set_colour(c.page_fg, c.page_bg);
  const std::string single = "\xC7" + std::string(72, '\xC4') + "\xB6";
  const std::string double_line = "\xCC" + std::string(72, '\xCD') + "\xB9";
  k.write_at(3, 4, single);
  k.write_at(12, 4, single);
  k.write_at(8, 4, double_line);
  k.write_at(10, 4, double_line);

  const Row rows[] = {
      {2, "Husband:    ", name_row(s, p.husband, p.husband_number)},
      {4, "Born:       ", event_line(s.db, p.husband.birth)},
      {5, "Christened: ", event_line(s.db, p.husband.christening)},
      {6, "Died:       ", event_line(s.db, p.husband.death)},
      {7, "Buried:     ", event_line(s.db, p.husband.burial)},
      // Both records carry the marriage; the date is taken from the husband's, the place from the wife's.
      {9, "Married:    ", event_line(s.db, p.husband.marriage.date, p.wife.marriage.place)},
      {11, "Wife:       ", name_row(s, p.wife, p.wife_number)},
      {13, "Born:       ", event_line(s.db, p.wife.birth)},
      {14, "Christened: ", event_line(s.db, p.wife.christening)},
      {15, "Died:       ", event_line(s.db, p.wife.death)},
      {16, "Buried:     ", event_line(s.db, p.wife.burial)},
  };
  for (const Row& r : rows) {
    k.set_colour(c.page_fg, c.page_bg);
    k.write_at(r.row, 6, r.label);
    k.set_colour(c.bright_fg, c.bright_bg);
    k.write(r.data);
  }
}

}  // namespace krw::browse

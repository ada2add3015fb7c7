/*
 * Builds the PageState of one family page from the database and its tables. load_page takes the
 * page's first record, sets it on the husband or wife side by its sex, then fetches the partner,
 * both pairs of parents and the pages of other marriages. collect_children then walks the wife's
 * chain of children into fixed-width text lines. The command loop later reads a child's page back
 * out of these lines at kChildPageOffset, so child_line's layout and that offset must stay in
 * step.
 */
#include "krw/browse/page_state.h"

#include <unordered_set>

#include "common/blanks.h"
#include "common/number_text.h"
#include "krw/data/record_text.h"

namespace krw::browse {
namespace {

std::string child_line(const data::Database& db, const data::Tables& t, int number,
                       const common::IndividualRecord& child) {
  // The page table is indexed by the child's main record; 0 means the child heads no page, so the
  // braces hold blanks, which page_number_in reads back as 0.
  const long own_page = t.page_table[child.main_record];
  const auto page_width = static_cast<int>(kPageNumberWidth);
  // The widths add up to kChildPageOffset (2 + 1 + 33 + 2 + 4 + 2 + 4 + 2 = 50), so the page
  // number always lands at columns 50 to 54.
  return common::right_aligned(number, static_cast<int>(kChildNumberWidth)) + " " +
         data::full_name(db, child, static_cast<int>(kChildNameWidth)) + " b" +
         data::year_text(child.birth.date) + " d" + data::year_text(child.death.date) + " {" +
         (own_page != 0 ? common::right_aligned(own_page, page_width) : common::spaces(page_width)) + "}";
}

void collect_children(const data::Database& db, const data::Tables& t, PageState& p) {
  // Children come only from the wife's first_child link, and only when the page has a husband
  // number.
  long child = (p.wife.first_child != 0 && p.husband_number != 0) ? p.wife.first_child : 0;
  // A damaged file may link the children in a ring or outside the file: each child is listed once.
  std::unordered_set<long> seen;
  // The walk stops at the chain's end, at a record outside 1..N, at the 99th child, or at a record
  // already listed, where insert returns false.
  while (child != 0 && db.valid(child) && p.child_count() < kMaxChildren && seen.insert(child).second) {
    const common::IndividualRecord ch = data::fetch_record(db, child);
    // Numbering starts at 1: the count is taken before the push.
    p.child_lines.push_back(child_line(db, t, p.child_count() + 1, ch));
    p.child_records.push_back(child);
    child = ch.next_sibling;
  }
}

// The page of the person's next marriage, or of the first one from the last; nothing for one marriage.
std::optional<long> other_marriage_page(const data::Tables& t, const common::IndividualRecord& r,
                                        long record) {
  // An other_marriage link wins; otherwise, if the person's main record sits on a different page
  // than this record, that page is the first marriage, reached from the last.
  if (r.other_marriage != 0) return t.page_table[r.other_marriage];
  if (record != 0 && t.page_table[r.main_record] != t.page_table[record]) return t.page_table[r.main_record];
  return std::nullopt;
}

}  // namespace

PageState load_page(const data::Database& db, const data::Tables& t, long page) {
  PageState p;
  const long first = t.first_record_of_page(page);
  const common::IndividualRecord r = first != 0 ? data::fetch_record(db, first) : common::IndividualRecord{};
  // Any sex but 'F', including the all-zero record of a number that is no page, puts the record on
  // the husband side.
  if (r.sex != 'F') {
    p.husband = r;
    if (r.spouse != 0) p.wife = data::fetch_record(db, r.spouse);
  } else {
    p.wife = r;
    if (r.spouse != 0) p.husband = data::fetch_record(db, r.spouse);
  }
  // Each partner's number comes from the other partner's spouse link, so it stays 0 when the page
  // has no partner.
  p.husband_number = p.wife.spouse;
  p.wife_number = p.husband.spouse;
  if (p.husband.father != 0) {
    p.husband_father = data::fetch_record(db, p.husband.father);
    if (p.husband_father.spouse != 0) p.husband_mother = data::fetch_record(db, p.husband_father.spouse);
    // The parents' page is the page holding the father's record; the mother is the father's
    // spouse.
    p.husband_parents_page = t.page_table[p.husband.father];
  }
  if (p.wife.father != 0) {
    p.wife_father = data::fetch_record(db, p.wife.father);
    if (p.wife_father.spouse != 0) p.wife_mother = data::fetch_record(db, p.wife_father.spouse);
    p.wife_parents_page = t.page_table[p.wife.father];
  }
  p.husband_other_page = other_marriage_page(t, p.husband, p.husband_number);
  p.wife_other_page = other_marriage_page(t, p.wife, p.wife_number);
  collect_children(db, t, p);
  return p;
}

long page_number_in(std::string_view field) {
  const auto n = common::leading_number(field, " ", common::Sign::not_allowed);
  // Trailing text makes the field 0: "  123" gives 123, but "12x  " gives 0.
  return common::trim(field.substr(n.end)).empty() ? n.value : 0;
}

long child_own_page(std::string_view child_line) {
  // A line too short to reach the field gives 0 instead of an out-of-range substr.
  if (child_line.size() < kChildPageOffset) return 0;
  return page_number_in(child_line.substr(kChildPageOffset, kPageNumberWidth));
}

}  // namespace krw::browse

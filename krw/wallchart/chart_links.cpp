/*
 * Copies, for every record 1..N, the database link tables, the collapse link read from the record
 * itself and the tree mark into one list that the layout reads in place of the run state.
 */
#include "krw/wallchart/chart_links.h"

#include <vector>

namespace krw::wallchart {

FamilyLinks family_links_of(const browse::RunState& s) {
  const data::Tables& t = s.tables;
  const long n = s.db.record_count();
  std::vector<RecordLinks> records(static_cast<std::size_t>(n));
  // The tables are indexed by record number directly, while the list starts at element 0, so
  // record r goes to element r - 1.
  for (long r = 1; r <= n; ++r) {
    RecordLinks& l = records[static_cast<std::size_t>(r - 1)];
    l.father = t.father_table[r];
    l.spouse = t.spouse_table[r];
    l.main_record = t.main_record_table[r];
    l.other_marriage = t.other_marriage_table[r];
    l.next_sibling = t.next_sibling_table[r];
    l.first_child = t.first_child_table[r];
    l.collapse_link = s.db.read_record(r).collapse_link;
    l.ends_tree = s.marks.marked(r);
  }
  return FamilyLinks(std::move(records));
}

}  // namespace krw::wallchart

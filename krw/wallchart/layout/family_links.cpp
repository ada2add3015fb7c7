/*
 * Copies the records behind an all-zero entry at index 0, so record n sits at index n, and turns
 * each link outside 1..N into 0.
 */
#include "krw/wallchart/layout/family_links.h"

#include <utility>

namespace krw::wallchart {

FamilyLinks::FamilyLinks(std::vector<RecordLinks> records) {
  records_.reserve(records.size() + 1);
  records_.emplace_back();
  records_.insert(records_.end(), records.begin(), records.end());
  const int n = record_count();
  auto inside = [n](int link) { return link >= 1 && link <= n ? link : 0; };
  for (std::size_t i = 1; i < records_.size(); ++i) {
    RecordLinks& r = records_[i];
    for (int* link :
         {&r.father, &r.spouse, &r.main_record, &r.other_marriage, &r.next_sibling, &r.first_child}) {
      *link = inside(*link);
    }
    // The sign only tells which record of the pair this is, so the link's size is what gets
    // checked.
    if (inside(std::abs(r.collapse_link)) == 0) r.collapse_link = 0;
  }
}

}  // namespace krw::wallchart

#pragma once

#include <cstdlib>
#include <vector>

namespace krw::wallchart {

// The links of one record as the database stores them (collapse links not merged), and its tree mark.
struct RecordLinks {
  int father = 0;
  int spouse = 0;
  int main_record = 0;
  int other_marriage = 0;
  int next_sibling = 0;
  int first_child = 0;
  // + the collapse copy's number in a split record, - the split record's number in a copy, else 0.
  int collapse_link = 0;
  // The tree mark "Y": the record may be placed, but no walk goes on from it.
  bool ends_tree = false;
};

// What the wall chart reads of a database: the link tables, the collapse links and the tree marks of
// records 1..N. A link to a record outside 1..N reads as 0, and so does a collapse link whose other record
// is outside 1..N, so that a damaged file never leads a walk outside the tables.
class FamilyLinks {
 public:
  FamilyLinks() : records_(1) {}
  // Record n is records[n - 1].
  explicit FamilyLinks(std::vector<RecordLinks> records);

  int record_count() const { return static_cast<int>(records_.size()) - 1; }
  bool valid(int n) const { return n >= 1 && n <= record_count(); }

  int father(int n) const { return at(n).father; }
  int spouse(int n) const { return at(n).spouse; }
  int main_record(int n) const { return at(n).main_record; }
  int other_marriage(int n) const { return at(n).other_marriage; }
  int next_sibling(int n) const { return at(n).next_sibling; }
  int first_child(int n) const { return at(n).first_child; }
  int collapse_link(int n) const { return at(n).collapse_link; }
  // The other record of n's collapse pair, 0 when n has none.
  int collapse_partner(int n) const { return std::abs(at(n).collapse_link); }
  bool ends_tree(int n) const { return at(n).ends_tree; }

 private:
  const RecordLinks& at(int n) const {
    return valid(n) ? records_[static_cast<std::size_t>(n)] : records_[0];
  }

  // Index 0 is an all-zero record that stands for every number outside 1..N.
  std::vector<RecordLinks> records_;
};

}  // namespace krw::wallchart

#include "dbbuild/record_builder.h"

#include <vector>

#include "common/text_case.h"
#include "common/types.h"

namespace dbbuild {
namespace {

using common::IndividualRecord;

class Builder {
 public:
  explicit Builder(const IntermediateFiles& files)
      : files_(files), people_(static_cast<int>(files.people.size())), next_(people_ + 1) {}

  std::optional<BuiltRecords> build() {
    if (people_ > common::kMaxRecords) return std::nullopt;
    for (int m = 1; m <= static_cast<int>(files_.marriages.size()); ++m) {
      if (!add_family(m)) return std::nullopt;
    }
    for (int r = 1; r <= people_; ++r) {
      if (!used(r)) file_.write(r, person_record(r, 0));
    }
    set_fathers_of_added_records();
    put_children_in_file_order();
    file_.resize(next_ - 1);
    return BuiltRecords{std::move(file_), next_};
  }

 private:
  const common::MarriageRecord& family(int m) const {
    return files_.marriages[static_cast<std::size_t>(m - 1)];
  }

  IndividualRecord person_record(int r, int m) const {
    const auto& p = files_.people[static_cast<std::size_t>(r - 1)];
    IndividualRecord rec;
    static_cast<common::PersonPart&>(rec) = p;
    rec.sex = static_cast<std::uint8_t>(common::to_upper_ascii(static_cast<char>(p.sex)));
    rec.main_record = record_field(r);
    rec.next_sibling = p.next_sibling;
    if (p.child_of != 0) rec.father = family(p.child_of).husband;
    if (m != 0) {
      rec.first_child = family(m).first_child;
      rec.marriage = family(m).marriage;
    }
    return rec;
  }

  IndividualRecord added_spouse(std::uint8_t sex, int n, int m) const {
    IndividualRecord rec;
    rec.sex = sex;
    rec.main_record = record_field(n);
    rec.first_child = family(m).first_child;
    rec.marriage = family(m).marriage;
    return rec;
  }

  // The next free record number, or nothing when INDIVGED.KRW cannot hold another record.
  std::optional<int> take_next() {
    if (next_ > common::kMaxRecords) return std::nullopt;
    return next_++;
  }

  bool used(int n) const { return n < static_cast<int>(used_.size()) && used_[static_cast<std::size_t>(n)]; }

  void set_used(int n) {
    if (n >= static_cast<int>(used_.size())) used_.resize(static_cast<std::size_t>(n) + 1, false);
    used_[static_cast<std::size_t>(n)] = true;
  }

  // Links record n to the end of the chain of the person's records that begins at `first`.
  void append_to_chain(int first, int n) {
    int last = first;
    while (file_.read(last).other_marriage != 0) last = file_.read(last).other_marriage;
    file_.at(last).other_marriage = record_field(n);
  }

  // The record of one partner of family m, from the person or, when the partner is missing, an added
  // spouse whose number `who` becomes. False when no record number is left.
  bool partner_record(int& who, std::uint8_t sex, int m, IndividualRecord& record) {
    if (who != 0) {
      record = person_record(who, m);
      return true;
    }
    const auto n = take_next();
    if (!n) return false;
    record = added_spouse(sex, *n, m);
    who = *n;
    return true;
  }

  // A partner who already has a record for an earlier family gets a further one at the end of the file.
  // False when no record number is left.
  bool further_record(int& number) {
    const auto n = take_next();
    if (!n) return false;
    number = *n;
    return true;
  }

  bool add_family(int m) {
    int h = family(m).husband;
    int w = family(m).wife;
    IndividualRecord husband;
    IndividualRecord wife;
    if (!partner_record(h, 'M', m, husband) || !partner_record(w, 'F', m, wife)) return false;
    int hn = h;
    int wn = w;
    if (used(h) && !further_record(hn)) return false;
    if (used(w) && !further_record(wn)) return false;
    husband.spouse = record_field(wn);
    wife.spouse = record_field(hn);
    set_used(hn);
    set_used(wn);
    file_.write(hn, husband);
    file_.write(wn, wife);
    // Linked only now that both are written: a person named as both partners of a later family gets two
    // further records, and the second must be linked behind the first, not behind a record not yet there.
    if (hn != h) append_to_chain(husband.main_record, hn);
    if (wn != w) append_to_chain(wife.main_record, wn);
    return true;
  }

  void set_father_of_person(int child, int father) {
    for (int x = child; x != 0; x = file_.read(x).other_marriage) file_.at(x).father = record_field(father);
  }

  // Children of a man's first marriage already name his first record (his number in PEOPLE.KRW); those
  // of a later marriage or of an added husband must name the record of that marriage.
  void set_fathers_of_added_records() {
    for (int b = people_ + 1; b < next_; ++b) {
      if (file_.read(b).sex != 'M') continue;
      for (int c = file_.read(b).first_child; c != 0; c = file_.read(c).next_sibling) {
        set_father_of_person(c, b);
      }
    }
  }

  // gedscan chains each family's children last first; every record of sex "F" turns its couple's list
  // round. A couple without a record of sex "F" keeps them as they came, and one in which both records are
  // of sex "F" is turned round twice.
  void put_children_in_file_order() {
    std::vector<int> children;
    for (int c = 1; c < next_; ++c) {
      const IndividualRecord rec = file_.read(c);
      if (rec.spouse == 0 || rec.first_child == 0 || rec.sex != 'F') continue;
      children.clear();
      for (int k = rec.first_child; k != 0; k = file_.read(k).next_sibling) children.push_back(k);
      const auto last = record_field(children.back());
      file_.at(c).first_child = last;
      file_.at(rec.spouse).first_child = last;
      for (std::size_t k = children.size(); k-- > 0;) {
        const int before = k == 0 ? 0 : children[k - 1];
        for (int x = children[k]; x != 0; x = file_.read(x).other_marriage) {
          file_.at(x).next_sibling = record_field(before);
        }
      }
    }
  }

  const IntermediateFiles& files_;
  const int people_;
  int next_;
  std::vector<bool> used_;
  RecordFile file_;
};

}  // namespace

int count_added_records(const IntermediateFiles& files) {
  // The builder adds a record for a missing partner and for a partner who already has one from an earlier
  // family; counting the same way keeps the count right for a person named as both partners of a later
  // family, whom the chains of families list once for that family but who gets a record for each part.
  std::vector<bool> has_record(files.people.size() + 1, false);
  const auto record_added = [&](int partner) -> bool {
    if (partner <= 0 || static_cast<std::size_t>(partner) > files.people.size()) return true;
    return has_record[static_cast<std::size_t>(partner)];
  };
  int added = 0;
  for (const auto& m : files.marriages) {
    if (record_added(m.husband)) ++added;
    if (record_added(m.wife)) ++added;
    for (const int partner : {int{m.husband}, int{m.wife}}) {
      if (partner > 0 && static_cast<std::size_t>(partner) <= files.people.size()) {
        has_record[static_cast<std::size_t>(partner)] = true;
      }
    }
  }
  return added;
}

std::optional<BuiltRecords> build_records(const IntermediateFiles& files) { return Builder(files).build(); }

}  // namespace dbbuild

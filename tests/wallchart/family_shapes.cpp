/*
 * Grows a made-up family tree from a shape and a seed, the same tree for the same input, writes it
 * through the fixture builder, and turns database records into the wall chart's link tables.
 * Grower keeps a frontier of families still to get children and takes them one at a time. Each
 * child may marry an outsider, a cousin or nobody, and every record the database will hold is
 * counted against the shape's total. Only after the whole family is decided does write() hand
 * people, then marriages, then collapse splits to the builder. links_of copies each record's links
 * and sets the tree-end flag on marked records.
 */
#include "tests/wallchart/family_shapes.h"

#include <algorithm>

namespace krw::wallchart::testing {
namespace {

// Deterministic 64-bit generator: the state advances by a fixed step and each output is mixed by
// xor-shifts and multiplies, so one seed always gives the same family.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A value in 0..n-1, or 0 when n is 0 or negative, so an empty list never causes a division by
  // zero.
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // The top 53 bits scaled by 2^-53 give a double in [0, 1), so p of 0 is never true and p of 1
  // always is.
  bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }

 private:
  std::uint64_t state_;
};

// depth counts generations below the founders, and married-in people take their partner's depth;
// marriages counts the families joined, each one after the first costing an extra record.
struct Person {
  char sex;
  int depth;
  int born_in = -1;  // the family the person is a child of
  int marriages = 0;
};

// Families are referred to by their index in families_, and people by 1-based record number.
struct Family {
  int husband;  // 0 = missing partner
  int wife;
  std::vector<int> children;
  // The partner whose record of this marriage is split into a collapse copy, 0 for none.
  int split = 0;
};

// Decides the whole family first, then writes it in the order the database builder would: first records,
// then the marriages with their added records, then the collapse copies.
class Grower {
 public:
  explicit Grower(const FamilyShape& shape) : shape_(shape), random_(shape.seed) {}

  MadeFamily run() {
    // add_person numbers people from 1, so the founder couple are records 1 and 2.
    const int founder = add_person('M', 0);
    const int founder_wife = add_person('F', 0);
    frontier_.push_back(add_family(founder, founder_wife));
    while (!frontier_.empty() && room() >= 4) grow(take_family());
    // Make the count exact with children who stay single.
    while (room() > 0 && !families_.empty()) {
      const int fam = random_.below(static_cast<int>(families_.size()));
      add_child(fam);
    }
    return write();
  }

 private:
  // records_ counts every record the database will have, so room is what may still be added before
  // the shape's total.
  int room() const { return shape_.records - records_; }

  int add_person(char sex, int depth) {
    people_.push_back({sex, depth});
    ++records_;
    // Returns the 1-based record number, the index in people_ plus one.
    return static_cast<int>(people_.size());
  }
  Person& person(int n) { return people_[static_cast<std::size_t>(n - 1)]; }

  int add_family(int husband, int wife) {
    for (int partner : {husband, wife}) {
      // The || short-circuits, so a missing partner (0) counts one added-spouse record without
      // touching person(0); a real partner counts a record only from the second marriage on, since
      // marriages is tested before it is raised.
      if (partner == 0 || person(partner).marriages++ > 0) ++records_;  // an added spouse or another record
    }
    families_.push_back({husband, wife, {}});
    return static_cast<int>(families_.size()) - 1;
  }

  int take_family() {
    const auto count = static_cast<int>(frontier_.size());
    // With chance depth_bias this takes the newest frontier family, otherwise any one at random.
    const int at = random_.chance(shape_.depth_bias) ? count - 1 : random_.below(count);
    const int fam = frontier_[static_cast<std::size_t>(at)];
    frontier_.erase(frontier_.begin() + at);
    return fam;
  }

  int depth_of(int fam) const {
    const Family& f = families_[static_cast<std::size_t>(fam)];
    // A family with no husband takes the wife's depth; marry always passes the child as one
    // partner, so at least one is nonzero.
    const int partner = f.husband != 0 ? f.husband : f.wife;
    return people_[static_cast<std::size_t>(partner - 1)].depth;
  }

  int add_child(int fam) {
    const int child = add_person(random_.chance(0.5) ? 'M' : 'F', depth_of(fam) + 1);
    person(child).born_in = fam;
    families_[static_cast<std::size_t>(fam)].children.push_back(child);
    // unmarried_ is never pruned; cousin_of skips anyone who has married since.
    unmarried_.push_back(child);
    return child;
  }

  void grow(int fam) {
    // One family in ten gets no children and the rest get 1..most_children; the room check before
    // each child keeps space for the records a marriage can add.
    const int count = random_.chance(0.1) ? 0 : 1 + random_.below(shape_.most_children);
    for (int i = 0; i < count && room() >= 4; ++i) {
      const int child = add_child(fam);
      if (random_.chance(shape_.marriages)) marry(child);
      // Only a child who did marry can marry a second time.
      if (person(child).marriages > 0 && random_.chance(shape_.remarriages) && room() >= 4) marry(child);
    }
  }

  // Someone from outside of the other sex, with parents (and theirs, on both sides) as the shape says.
  int married_in(char sex, int depth) {
    const int n = add_person(sex, depth);
    // Each open entry may gain two parents, up to 6 generations above the outsider; a branch stops
    // at zero, by chance, or when fewer than 6 records remain, so the walk always ends.
    std::vector<std::pair<int, int>> open = {{n, 6}};  // (person, generations that may still follow)
    while (!open.empty()) {
      const auto [child, more] = open.back();
      open.pop_back();
      if (more == 0 || !random_.chance(shape_.married_in_pedigree) || room() < 6) continue;
      const int father = add_person('M', depth);
      const int mother = add_person('F', depth);
      const int fam = add_family(father, mother);
      // The person taken from open becomes the only child of the new parents' family.
      families_[static_cast<std::size_t>(fam)].children.push_back(child);
      person(child).born_in = fam;
      open.push_back({father, more - 1});
      open.push_back({mother, more - 1});
    }
    return n;
  }

  // An unmarried relative of the other sex from about the same generation, not a brother or sister.
  int cousin_of(int n) {
    // At most 20 random picks; 0 means no one fitted.
    for (int tries = 0; tries < 20 && !unmarried_.empty(); ++tries) {
      const int c = unmarried_[static_cast<std::size_t>(random_.below(static_cast<int>(unmarried_.size())))];
      const Person& p = person(c);
      if (c != n && p.sex != person(n).sex && p.marriages == 0 && std::abs(p.depth - person(n).depth) <= 1 &&
          p.born_in != person(n).born_in) {
        return c;
      }
    }
    return 0;
  }

  void marry(int n) {
    const char other = person(n).sex == 'M' ? 'F' : 'M';
    int partner = 0;
    int split = 0;
    // Only a first marriage can be to a cousin. Her record will be split, so its collapse copy is
    // counted here; add_family counts nothing for her because her marriages is still 0.
    if (person(n).marriages == 0 && random_.chance(shape_.cousin_marriages)) {
      partner = cousin_of(n);
      if (partner != 0) {
        split = partner;
        ++records_;
      }
    }
    // When there is no cousin, an outsider comes in unless the partner is missing by chance; a
    // partner of 0 then counts as an added spouse in add_family.
    if (partner == 0 && !random_.chance(shape_.missing_partners))
      partner = married_in(other, person(n).depth);
    // Husband and wife slots follow the child's sex.
    const int fam = person(n).sex == 'M' ? add_family(n, partner) : add_family(partner, n);
    families_[static_cast<std::size_t>(fam)].split = split;
    // The new family joins the frontier so it can get children later.
    frontier_.push_back(fam);
  }

  MadeFamily write() {
    MadeFamily made;
    testing_support::FamilyBuilder& b = made.builder;
    for (std::size_t i = 0; i < people_.size(); ++i) {
      const Person& p = people_[i];
      // Names carry the record number and the depth.
      b.person("Given" + std::to_string(i + 1) + " /Family" + std::to_string(p.depth) + "/", p.sex);
    }
    // people counts first records only; added spouses, extra marriage records and collapse copies
    // are numbered by the builder after them.
    made.people = static_cast<int>(people_.size());
    std::vector<common::RecordNumber> to_split;
    for (const Family& f : families_) {
      std::vector<common::RecordNumber> children(f.children.begin(), f.children.end());
      const testing_support::Couple couple = b.marry(static_cast<common::RecordNumber>(f.husband),
                                                     static_cast<common::RecordNumber>(f.wife), {}, children);
      // The record to split comes from the builder's Couple, because a remarrying partner's record
      // for this marriage need not be the first record.
      if (f.split != 0) to_split.push_back(f.split == f.husband ? couple.husband : couple.wife);
    }
    // Splits run after every marriage, so the collapse copies are numbered after all other
    // records.
    for (common::RecordNumber r : to_split) b.split(r);
    b.rank_index();
    return made;
  }

  const FamilyShape& shape_;
  Random random_;
  std::vector<Person> people_;
  std::vector<Family> families_;
  std::vector<int> frontier_;
  std::vector<int> unmarried_;
  int records_ = 0;
};

}  // namespace

MadeFamily make_family(const FamilyShape& shape) { return Grower(shape).run(); }

FamilyLinks links_of(const std::vector<common::IndividualRecord>& records, const std::vector<int>& marked) {
  std::vector<RecordLinks> links;
  links.reserve(records.size());
  for (const common::IndividualRecord& r : records) {
    // Fields in RecordLinks order, with ends_tree starting false.
    links.push_back({r.father, r.spouse, r.main_record, r.other_marriage, r.next_sibling, r.first_child,
                     r.collapse_link, false});
  }
  for (int m : marked) {
    // Marks outside 1..size are ignored, and a repeated mark only sets the same flag again.
    if (m >= 1 && m <= static_cast<int>(links.size()))
      links[static_cast<std::size_t>(m - 1)].ends_tree = true;
  }
  return FamilyLinks(std::move(links));
}

}  // namespace krw::wallchart::testing

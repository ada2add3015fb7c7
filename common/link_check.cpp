#include "common/link_check.h"

#include <algorithm>
#include <cstdlib>

#include "common/individual_record.h"
#include "common/types.h"

namespace common {
namespace {

constexpr std::size_t kMaxProblems = 1000;

std::vector<IndividualRecord> decode_all(std::span<const std::uint8_t> file) {
  std::vector<IndividualRecord> records;
  for (std::size_t at = 0; at + kIndividualRecordSize <= file.size(); at += kIndividualRecordSize) {
    records.push_back(decode_individual(file.subspan(at).first<kIndividualRecordSize>()));
  }
  return records;
}

class Checker {
 public:
  Checker(std::span<const std::uint8_t> file, int people)
      : records_(decode_all(file)), n_(static_cast<int>(records_.size())), people_(people) {
    if (file.size() % kIndividualRecordSize != 0) {
      problem("the length is not a whole number of records");
    }
    if (n_ > kMaxRecords) problem("more records than a record number can name");
  }

  std::vector<std::string> take() { return std::move(problems_); }

  void check_ranges() {
    std::vector<bool> rank_seen(static_cast<std::size_t>(n_) + 1, false);
    for (int r = 1; r <= n_; ++r) {
      const IndividualRecord& rec = record(r);
      const std::pair<const char*, int> links[] = {{"father", rec.father},
                                                   {"spouse", rec.spouse},
                                                   {"main_record", rec.main_record},
                                                   {"other_marriage", rec.other_marriage},
                                                   {"next_sibling", rec.next_sibling},
                                                   {"first_child", rec.first_child}};
      for (const auto& [field, value] : links) {
        if (value < 0 || value > n_) {
          problem(r, std::string(field) + " " + std::to_string(value) + " is outside the file");
        }
      }
      if (std::abs(rec.collapse_link) > n_) problem(r, "collapse_link is outside the file");
      if (rec.index_rank < 1 || rec.index_rank > n_ || rank_seen[static_cast<std::size_t>(rec.index_rank)]) {
        problem(r, "index_rank " + std::to_string(rec.index_rank) + " is outside 1..N or repeated");
      } else {
        rank_seen[static_cast<std::size_t>(rec.index_rank)] = true;
      }
    }
  }

  void check_rules() {
    if (!problems_.empty()) return;  // the rules follow links, which must be in range first
    for (int r = 1; r <= n_; ++r) {
      check_record(r);
      check_couple(r);
    }
    check_chains();
    check_children();
    check_order_of_kinds();
  }

 private:
  const IndividualRecord& record(int r) const { return records_[static_cast<std::size_t>(r - 1)]; }
  bool is_copy(int r) const { return record(r).collapse_link < 0; }

  // A damaged file may break a rule in every record: the first problems tell enough, and the list stays
  // small whatever the file holds.
  void problem(std::string text) {
    if (problems_.size() < kMaxProblems) problems_.push_back(std::move(text));
  }
  void problem(int r, const std::string& text) { problem("record " + std::to_string(r) + ": " + text); }

  void check_record(int r) {
    const IndividualRecord& rec = record(r);
    if (rec.main_record == 0) problem(r, "main_record is 0");
    if (r <= people_ && (rec.main_record != r || is_copy(r))) {
      problem(r, "a first record must be its own main_record");
    }
    if (rec.collapse_link > 0) {
      const int copy = rec.collapse_link;
      if (record(copy).collapse_link != -r) problem(r, "its collapse copy does not point back");
      if (rec.spouse != 0 || rec.first_child != 0) problem(r, "a split record keeps a spouse or children");
    } else if (rec.collapse_link < 0) {
      const int split = -rec.collapse_link;
      if (record(split).collapse_link != r) problem(r, "its split record does not point back");
      if (rec.father != 0 || rec.other_marriage != 0 || rec.next_sibling != 0 || rec.main_record != r) {
        problem(r, "a collapse copy keeps parents, siblings or other marriages");
      }
    }
  }

  void check_couple(int r) {
    const IndividualRecord& rec = record(r);
    if (rec.spouse == 0) return;
    const IndividualRecord& partner = record(rec.spouse);
    if (partner.spouse != r) problem(r, "its spouse " + std::to_string(rec.spouse) + " does not point back");
    if (partner.marriage != rec.marriage || partner.first_child != rec.first_child) {
      problem(r, "the couple differs in marriage or first child");
    }
  }

  // Each person's records: the first record, then other_marriage in turn, all with the same person's data.
  // A record is on one chain at most, so a walk stops where it meets a record already seen: no record is
  // visited twice, however the links of a damaged file run.
  void check_chains() {
    std::vector<int> chain_of(static_cast<std::size_t>(n_) + 1, 0);
    for (int first = 1; first <= n_; ++first) {
      if (record(first).main_record != first) continue;
      for (int x = record(first).other_marriage; x != 0; x = record(x).other_marriage) {
        const int seen_on = chain_of[static_cast<std::size_t>(x)];
        if (x == first || seen_on == first) {
          problem(first, "its chain of other marriages runs in a circle");
          break;
        }
        if (seen_on != 0) {
          problem(x, "is on the chains of " + std::to_string(seen_on) + " and " + std::to_string(first));
          break;
        }
        chain_of[static_cast<std::size_t>(x)] = first;
        if (x <= people_) problem(x, "an other-marriage record among the first records");
        if (!same_person_data(record(first), record(x))) problem(x, "differs from its first record");
      }
    }
    for (int r = 1; r <= n_; ++r) {
      const int main = record(r).main_record;
      if (main != r && chain_of[static_cast<std::size_t>(r)] != main) {
        problem(r, "is not on the chain of its main_record " + std::to_string(main));
      }
    }
  }

  static bool same_person_data(const IndividualRecord& a, const IndividualRecord& b) {
    return static_cast<const PersonPart&>(a) == static_cast<const PersonPart&>(b) && a.father == b.father &&
           a.next_sibling == b.next_sibling;
  }

  // A child's father is a record of the couple, or, for a partner whose record is not of sex "M", that
  // partner's first record (or the record it was split from).
  bool fathers_couple(int father, int partner) const {
    if (partner == 0) return false;
    if (father == partner) return true;
    const IndividualRecord& rec = record(partner);
    if (rec.sex == 'M') return false;
    return father == rec.main_record || (rec.collapse_link < 0 && father == -rec.collapse_link) ||
           (rec.collapse_link < 0 && father == record(-rec.collapse_link).main_record);
  }

  // The children of each couple are walked from both of its records, so every child is reached twice; a
  // third time means lists that run into each other, and the walk stops there, as it does where a list
  // comes back on itself. So no walk is longer than the file, and all of them together visit each child
  // at most three times.
  void check_children() {
    std::vector<int> visits(static_cast<std::size_t>(n_) + 1, 0);
    std::vector<int> walked_from(static_cast<std::size_t>(n_) + 1, 0);
    for (int r = 1; r <= n_; ++r) {
      const IndividualRecord& rec = record(r);
      if (rec.first_child == 0) continue;
      if (rec.spouse == 0) problem(r, "has children but no spouse");
      for (int c = rec.first_child; c != 0; c = record(c).next_sibling) {
        const auto at = static_cast<std::size_t>(c);
        if (walked_from[at] == r) {
          problem(r, "its children run in a circle");
          break;
        }
        if (++visits[at] > 2) {
          problem(c, "is on the children's lists of more than one couple");
          break;
        }
        walked_from[at] = r;
        if (record(c).main_record != c) problem(c, "a child must be reached through its first record");
        const int father = record(c).father;
        if (!fathers_couple(father, r) && !fathers_couple(father, rec.spouse)) {
          problem(c, "its father " + std::to_string(father) + " is not of the couple " + std::to_string(r) +
                         " and " + std::to_string(rec.spouse));
        }
      }
    }
  }

  // First records, then other-marriage records and added spouses, then collapse copies.
  void check_order_of_kinds() {
    bool copies_began = false;
    for (int r = people_ + 1; r <= n_; ++r) {
      if (is_copy(r)) {
        copies_began = true;
      } else if (copies_began) {
        problem(r, "an added record after the collapse copies");
      }
    }
  }

  std::vector<IndividualRecord> records_;
  const int n_;
  const int people_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> range_problems(std::span<const std::uint8_t> file) {
  Checker checker(file, 0);
  checker.check_ranges();
  return checker.take();
}

std::vector<std::string> link_problems(std::span<const std::uint8_t> file, int people) {
  Checker checker(file, people);
  checker.check_ranges();
  checker.check_rules();
  return checker.take();
}

std::vector<std::string> link_problems(std::span<const std::uint8_t> file) {
  int people = 0;
  for (std::size_t at = 0; at + kIndividualRecordSize <= file.size(); at += kIndividualRecordSize) {
    const IndividualRecord r = decode_individual(file.subspan(at).first<kIndividualRecordSize>());
    if (r.main_record != people + 1 || r.collapse_link < 0) break;
    ++people;
  }
  return link_problems(file, people);
}

}  // namespace common

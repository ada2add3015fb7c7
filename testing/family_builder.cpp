/*
 * Builds record and name tables for tests. Record numbers and name numbers are 1-based positions
 * in records_ and names_, and 0 means none. person appends a first record. marry picks or adds
 * each partner's marriage record through marriage_record and records_of, which follows
 * other_marriage links. split moves a marriage onto a collapse copy, and rank_index and write
 * finish the files.
 */
#include "testing/family_builder.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

#include "common/file_io.h"
#include "common/name_entry.h"

using common::IndividualRecord;
using common::NameNumber;
using common::Place;

namespace testing_support {
namespace {

// Splits on spaces only and skips runs of them; "  John  William " gives "John" and "William".
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const auto end = std::min(text.find(' ', start), text.size());
    out.push_back(text.substr(start, end - start));
    at = end;
  }
  return out;
}

}  // namespace

NameNumber FamilyBuilder::add_name(std::string_view text) {
  // Empty text stores nothing and gives name number 0; longer text is cut to kNameTextMax
  // characters.
  if (text.empty()) return 0;
  names_.emplace_back(text.substr(0, common::kNameTextMax));
  return static_cast<NameNumber>(names_.size());
}

Place FamilyBuilder::add_place(std::string_view text) {
  Place place;
  std::size_t level = 0, at = 0;
  // Each of up to four comma-separated parts becomes one level, with leading spaces removed and
  // trailing ones kept. "Leeds, Yorkshire" puts "Leeds" in level 0 and "Yorkshire" in level 1; a
  // fifth part and any later ones are ignored.
  while (level < 4 && at <= text.size()) {
    const auto comma = std::min(text.find(',', at), text.size());
    std::string_view part = text.substr(at, comma - at);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    place.level[level++] = add_name(part);
    at = comma + 1;
  }
  return place;
}

RecordNumber FamilyBuilder::append(IndividualRecord r) {
  records_.push_back(r);
  return static_cast<RecordNumber>(records_.size());
}

RecordNumber FamilyBuilder::person(std::string_view name, char sex, const Life& life) {
  IndividualRecord r;
  const auto slash = name.find('/');
  // Given names are the words before the first slash, at most three of them kept, and the surname
  // is the text between the first and second slash. "John William /Smith/" gives John, William and
  // Smith; a name without a slash is all given names.
  const auto given = words(name.substr(0, slash));
  if (!given.empty()) r.given1 = add_name(given[0]);
  if (given.size() > 1) r.given2 = add_name(given[1]);
  if (given.size() > 2) r.given3 = add_name(given[2]);
  if (slash != std::string_view::npos) {
    const auto rest = name.substr(slash + 1);
    r.surname = add_name(rest.substr(0, rest.find('/')));
  }
  r.title = add_name(life.title);
  r.sex = static_cast<std::uint8_t>(sex);
  r.birth = {life.birth, add_place(life.birth_place)};
  r.christening = {life.christening, add_place(life.christening_place)};
  r.death = {life.death, add_place(life.death_place)};
  r.burial = {life.burial, add_place(life.burial_place)};
  const RecordNumber n = append(r);
  // A first record is its own main record.
  record(n).main_record = n;
  return n;
}

std::vector<RecordNumber> FamilyBuilder::records_of(RecordNumber first) const {
  std::vector<RecordNumber> chain;
  // Uses at, so a link past the end of the records throws std::out_of_range.
  for (RecordNumber n = first; n != 0; n = records_.at(static_cast<std::size_t>(n - 1)).other_marriage) {
    chain.push_back(n);
  }
  return chain;
}

RecordNumber FamilyBuilder::marriage_record(RecordNumber person) {
  const auto chain = records_of(person);
  const RecordNumber last = chain.back();
  // An unmarried person with no other records takes the marriage on the first record. Otherwise a
  // copy of the first record is appended, with its marriage links cleared and main_record pointing
  // at the first, and the last record of the chain links to it.
  if (chain.size() == 1 && record(last).spouse == 0) return last;
  IndividualRecord copy = record(person);
  copy.spouse = 0;
  copy.marriage = {};
  copy.first_child = 0;
  copy.other_marriage = 0;
  copy.main_record = person;
  const RecordNumber n = append(copy);
  record(last).other_marriage = n;
  return n;
}

Couple FamilyBuilder::marry(RecordNumber husband, RecordNumber wife, const Wedding& wedding,
                            const std::vector<RecordNumber>& children) {
  auto partner_record = [&](RecordNumber first, char sex) {
    // A missing partner gets a new blank record with no names, of the given sex and its own main
    // record.
    if (first != 0) return marriage_record(first);
    IndividualRecord added;
    added.sex = static_cast<std::uint8_t>(sex);
    const RecordNumber n = append(added);
    record(n).main_record = n;
    return n;
  };
  const Couple couple{partner_record(husband, 'M'), partner_record(wife, 'F')};
  // One family record in the intermediate files gives both partners the same marriage event.
  const common::Event marriage{wedding.date, add_place(wedding.place)};
  const RecordNumber first_child = children.empty() ? 0 : children.front();
  // Both partners get the same wedding and the same first child, each naming the other as spouse.
  for (const auto& [self, other] :
       {std::pair{couple.husband, couple.wife}, std::pair{couple.wife, couple.husband}}) {
    IndividualRecord& r = record(self);
    r.spouse = other;
    r.marriage = marriage;
    r.first_child = first_child;
  }
  // The father is the husband's record of this marriage when it is a man's, else his first record.
  const RecordNumber father =
      record(couple.husband).sex == 'M' ? couple.husband : record(couple.husband).main_record;
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Every record of each child gets the father and the next child as sibling, and the last child
    // gets 0. Children 3 and 5 give 3 a next sibling of 5 and 5 a next sibling of 0.
    const RecordNumber next = i + 1 < children.size() ? children[i + 1] : 0;
    for (RecordNumber n : records_of(children[i])) {
      record(n).father = father;
      record(n).next_sibling = next;
    }
  }
  return couple;
}

RecordNumber FamilyBuilder::split(RecordNumber split_record) {
  // The copy keeps the names, events, marriage and children but drops the father, the siblings and
  // the other marriage. The split record keeps those and loses its spouse and children.
  IndividualRecord copy = record(split_record);
  copy.father = 0;
  copy.other_marriage = 0;
  copy.next_sibling = 0;
  const RecordNumber n = append(copy);
  IndividualRecord& c = record(n);
  c.main_record = n;
  // The copy holds the negated number of the split record and the split record holds the copy's
  // number. Splitting 4 into copy 9 gives 9 a link of -4 and 4 a link of 9.
  c.collapse_link = static_cast<std::int16_t>(-split_record);
  IndividualRecord& s = record(split_record);
  s.spouse = 0;
  s.first_child = 0;
  s.collapse_link = n;
  // The spouse is pointed at the copy, and for a man every record of each child takes the copy as
  // father.
  if (c.spouse != 0) record(c.spouse).spouse = n;
  if (c.sex == 'M') {
    for (RecordNumber child = c.first_child; child != 0; child = record(child).next_sibling) {
      for (RecordNumber r : records_of(child)) record(r).father = n;
    }
  }
  return n;
}

void FamilyBuilder::rank_index() {
  std::vector<std::size_t> order(records_.size());
  std::iota(order.begin(), order.end(), 0);
  // A missing name sorts as empty text, so records without names come first.
  auto text = [&](NameNumber k) { return k > 0 ? names_[static_cast<std::size_t>(k - 1)] : std::string(); };
  // stable_sort keeps the record order among equal names, which gives the record-number tie-break;
  // ranks start at 1.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const auto& ra = records_[a];
    const auto& rb = records_[b];
    return std::tuple(text(ra.surname), text(ra.given1), text(ra.given2)) <
           std::tuple(text(rb.surname), text(rb.given1), text(rb.given2));
  });
  for (std::size_t rank = 0; rank < order.size(); ++rank) {
    records_[order[rank]].index_rank = static_cast<std::int16_t>(rank + 1);
  }
}

std::string FamilyBuilder::write(const std::filesystem::path& folder) {
  // INDIVGED.KRW is written first, and a failure there returns before NAMES.KRW is written.
  if (auto error =
          common::write_file_atomically(folder / "INDIVGED.KRW", common::encode_individual_file(records_));
      !error.empty()) {
    return error;
  }
  return common::write_file_atomically(folder / "NAMES.KRW", common::encode_names_file(names_));
}

}  // namespace testing_support

/*
 * Builds a small family history in memory and turns it into the three intermediate files: people,
 * marriages and names. person() and name() fill a people list and a name list, family() records
 * partners and children by person number, and files() derives the marriage records and every chain
 * between families and people. People must be added before a family names them, and record() edits
 * only affect files() output produced afterwards. write_to() encodes what files() returns into
 * PEOPLE.KRW, MARRIAGE.KRW and NAMES.KRW in the given folder.
 */
#include "testing/family_files.h"

#include <sstream>

#include "common/name_entry.h"
#include "testing/files.h"

namespace testing_support {

// Numbers count from 1 in the order entries are added, so the first name is 1. Empty text gets 0
// and adds no entry. The same text added twice gets two numbers.
common::NameNumber FamilyFiles::name(const std::string& text) {
  if (text.empty()) return 0;
  names_.push_back(text);
  return static_cast<common::NameNumber>(names_.size());
}

int FamilyFiles::person(const std::string& given, const std::string& surname, char sex,
                        common::DateCode birth, const std::string& title) {
  common::PersonRecord p;
  std::istringstream words(given);
  std::string word;
  // Words past the third are dropped, and a field with no word keeps the record's default.
  common::NameNumber* given_fields[] = {&p.given1, &p.given2, &p.given3};
  for (auto* field : given_fields) {
    if (words >> word) *field = name(word);
  }
  p.surname = name(surname);
  p.title = name(title);
  p.sex = static_cast<std::uint8_t>(sex);
  p.birth.date = birth;
  people_.push_back(p);
  // Person numbers count from 1, so the third person added returns 3.
  return people();
}

int FamilyFiles::family(int husband, int wife, std::vector<int> children, common::DateCode married,
                        const common::Place& place) {
  families_.push_back({husband, wife, std::move(children), {married, place}});
  // Family numbers count from 1, the same numbers files() gives the marriage records.
  return static_cast<int>(families_.size());
}

dbbuild::IntermediateFiles FamilyFiles::files() const {
  dbbuild::IntermediateFiles out;
  out.people = people_;
  auto& people = out.people;
  auto& marriages = out.marriages;
  // Person and marriage numbers are 1-based, hence n - 1; a 0 must never reach these lambdas.
  const auto person = [&](int n) -> common::PersonRecord& { return people[static_cast<std::size_t>(n - 1)]; };
  const auto marriage = [&](int m) -> common::MarriageRecord& {
    return marriages[static_cast<std::size_t>(m - 1)];
  };
  for (std::size_t i = 0; i < families_.size(); ++i) {
    const Family& f = families_[i];
    // The family's number as stored in the records, a 16-bit value.
    const auto m = static_cast<std::int16_t>(i + 1);
    // A partner's families chain through the first family as spouse, whatever the role there.
    const auto chain = [&](int partner, std::int16_t common::MarriageRecord::*next) {
      // Someone named as both partners of one family is chained once.
      if (partner == 0 || person(partner).first_family == m) return;
      if (person(partner).first_family == 0) {
        person(partner).first_family = m;
        return;
      }
      // Follows the link of the partner's role in this family from the first family to the end,
      // then links m there: a man in families 1 and 3 gets first_family 1 and marriage 1's
      // husband_next_family 3.
      int k = person(partner).first_family;
      while (marriage(k).*next != 0) k = marriage(k).*next;
      marriage(k).*next = m;
    };
    chain(f.husband, &common::MarriageRecord::husband_next_family);
    chain(f.wife, &common::MarriageRecord::wife_next_family);
    common::MarriageRecord rec;
    rec.husband = static_cast<std::int16_t>(f.husband);
    rec.wife = static_cast<std::int16_t>(f.wife);
    rec.marriage = f.married;
    // Each child is put in front, so children {3, 4} give first_child 4 whose next_sibling is 3; a
    // child listed in several families keeps the last family's child_of.
    for (int c : f.children) {
      person(c).child_of = m;
      if (rec.first_child != 0) person(c).next_sibling = rec.first_child;
      rec.first_child = static_cast<std::int16_t>(c);
    }
    marriages.push_back(rec);
  }
  out.names = common::encode_names_file(names_);
  return out;
}

FamilyFiles cousin_marriage() {
  FamilyFiles f;
  const int george = f.person("George", "Root");
  const int gina = f.person("Gina", "Root", 'F');
  const int alan = f.person("Alan", "Root");
  const int beth = f.person("Beth", "Root", 'F');
  const int anna = f.person("Anna", "Wood", 'F');
  const int bert = f.person("Bert", "Hill");
  const int sam = f.person("Sam", "Root");
  const int dora = f.person("Dora", "Hill", 'F');
  // Family 1 gets first_child 4 (Beth) with next_sibling 3 (Alan), and Sam and Dora both trace
  // back to family 1 as their grandparents' family.
  f.family(george, gina, {alan, beth});
  f.family(alan, anna, {sam});
  f.family(bert, beth, {dora});
  f.family(sam, dora);
  return f;
}

void FamilyFiles::write_to(const std::filesystem::path& folder) const {
  // The records come from files(), so record() changes made before this call are written too.
  const dbbuild::IntermediateFiles f = files();
  write_file(folder / "PEOPLE.KRW", common::encode_people_file(f.people));
  write_file(folder / "MARRIAGE.KRW", common::encode_marriage_file(f.marriages));
  write_file(folder / "NAMES.KRW", f.names);
}

}  // namespace testing_support

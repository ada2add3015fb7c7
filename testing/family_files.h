#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/intermediate_records.h"
#include "common/types.h"
#include "dbbuild/intermediate_files.h"

namespace testing_support {

// Intermediate files as gedscan writes them, from a compact description: people in INDI order, families
// in FAM order with their CHIL lines in order. The family pass is applied as gedscan applies it: first
// family and next-family chains, children chained last first, each child pointing at its (last) family.
class FamilyFiles {
 public:
  // `given` holds up to three given names separated by blanks. Returns the person's number.
  int person(const std::string& given, const std::string& surname, char sex = 'M', common::DateCode birth = 0,
             const std::string& title = {});
  // A husband or wife of 0 is a missing partner. Returns the family's number.
  int family(int husband, int wife, std::vector<int> children = {}, common::DateCode married = 0,
             const common::Place& place = {});

  // The person's record as pass 1 wrote it, for fields the description does not cover.
  common::PersonRecord& record(int person) { return people_[static_cast<std::size_t>(person - 1)]; }
  // Adds a name entry and returns its number (for events' places and the like).
  common::NameNumber name(const std::string& text);

  int people() const { return static_cast<int>(people_.size()); }
  dbbuild::IntermediateFiles files() const;
  void write_to(const std::filesystem::path& folder) const;

 private:
  struct Family {
    int husband;
    int wife;
    std::vector<int> children;
    common::Event married;
  };
  std::vector<common::PersonRecord> people_;
  std::vector<Family> families_;
  std::vector<std::string> names_;
};

// Record 1, George, has two children with Gina: Alan (first CHIL) and Beth. Alan's son Sam marries Beth's
// daughter Dora. People 1 to 8: George, Gina, Alan, Beth, Anna (Alan's wife), Bert (Beth's husband), Sam,
// Dora.
FamilyFiles cousin_marriage();

}  // namespace testing_support

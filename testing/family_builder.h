#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/individual_record.h"

namespace testing_support {

using common::DateCode;
using common::RecordNumber;

// What is known of one person's life; places are written as in GEDCOM, comma-separated levels.
struct Life {
  DateCode birth = 0;
  std::string birth_place;
  DateCode christening = 0;
  std::string christening_place;
  DateCode death = 0;
  std::string death_place;
  DateCode burial = 0;
  std::string burial_place;
  std::string title;
};

struct Wedding {
  DateCode date = 0;
  std::string place;
};

// The two records of a couple: the husband's and the wife's record of that marriage.
struct Couple {
  RecordNumber husband = 0;
  RecordNumber wife = 0;
};

// Builds a family database in memory from a compact description and writes INDIVGED.KRW and NAMES.KRW,
// with the records, links and name entries that dbbuild makes of the same family: first records in the
// order people are added, other-marriage records and added spouses as marriages are added, collapse
// copies last; every name and place level one entry of NAMES.KRW in the order it was given.
class FamilyBuilder {
 public:
  // A first record. `name` is written as in GEDCOM: "John William /Smith/".
  RecordNumber person(std::string_view name, char sex, const Life& life = {});
  // Marries two people given by their first records; 0 for a partner who is missing, who then gets an
  // added spouse record. A person already married gets an other-marriage record. Children (first
  // records) are linked in the order given. Both records of the couple carry the one wedding.
  Couple marry(RecordNumber husband, RecordNumber wife, const Wedding& wedding = {},
               const std::vector<RecordNumber>& children = {});
  // Splits a married record into a split record (keeping parents and siblings) and a collapse copy
  // added at the end (taking the marriage and children). Returns the copy's number.
  RecordNumber split(RecordNumber record);

  // The records so far; tests may change them to describe damaged files.
  std::vector<common::IndividualRecord>& records() { return records_; }
  common::IndividualRecord& record(RecordNumber n) { return records_.at(static_cast<std::size_t>(n - 1)); }
  const std::vector<std::string>& names() const { return names_; }

  // Sets index_rank in the order of surname, given names and record number. For people who have a
  // surname and a first given name that is dbbuild's order too; a record without them comes first here
  // and last in dbbuild's index.
  void rank_index();
  // Writes INDIVGED.KRW and NAMES.KRW into `folder` (after rank_index). Returns an error text, or empty.
  std::string write(const std::filesystem::path& folder);

 private:
  common::NameNumber add_name(std::string_view text);
  common::Place add_place(std::string_view text);
  RecordNumber append(common::IndividualRecord r);
  // The record of `person` that takes a new marriage: the first record while it is unmarried, otherwise
  // a new other-marriage record at the end of the chain.
  RecordNumber marriage_record(RecordNumber person);
  std::vector<RecordNumber> records_of(RecordNumber first) const;

  std::vector<common::IndividualRecord> records_;
  std::vector<std::string> names_;
};

}  // namespace testing_support

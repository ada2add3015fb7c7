#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/file_system.h"
#include "common/staged_file.h"

// What gedscan leaves in the working folder: the listing and the three files dbbuild reads. All four are
// written under temporary names and put in place only at the end, so that a run that stops or is killed
// leaves the previous files as they were. NAMES.KRW is one database with the INDIVGED.KRW that dbbuild
// builds from it; a complete run therefore removes INDIVGED.KRW before a new NAMES.KRW takes its place,
// and puts PEOPLE.KRW (which it removed first, and without which dbbuild builds nothing) in place last.
// So at every moment the folder holds the old database, or no INDIVGED.KRW and either the old or the
// new set of intermediate files, or some of the new ones but no PEOPLE.KRW. A run that fails takes away
// the earlier PEOPLE.KRW and leaves the rest as it was.
namespace gedscan {

class OutputFiles {
 public:
  OutputFiles(const std::filesystem::path& folder, common::FileSystem& files);

  // Creates the four temporary files: the message of the first that cannot be created ("Could not open
  // PEOPLE.KRW output file!"), empty when all are.
  std::string open();
  common::StagedFile& listing() { return listing_; }

  // The listing, written in full, takes the place of OUTPUT.LST; an error text, empty on success.
  std::string put_listing_in_place() { return listing_.put_in_place(); }
  // Writes PEOPLE.KRW, MARRIAGE.KRW and NAMES.KRW under their temporary names; an error text, empty on
  // success.
  std::string write_intermediate_files(std::span<const std::uint8_t> people,
                                       std::span<const std::uint8_t> marriages,
                                       std::span<const std::uint8_t> names);
  // Puts them in place as above; an error text, empty on success. On an error the folder is in one of the
  // states above.
  std::string put_intermediate_files_in_place();
  // After a run that failed before its files went in place: the PEOPLE.KRW of an earlier run goes, so
  // that dbbuild refuses to build rather than announce a conversion of the earlier files as complete.
  // The database, INDIVGED.KRW with its NAMES.KRW, stays as it was.
  void withdraw_earlier_people_file() { remove(people_.target()); }

 private:
  std::string remove(const std::filesystem::path& path);

  std::filesystem::path folder_;
  common::FileSystem& files_;
  common::StagedFile listing_;
  common::StagedFile people_;
  common::StagedFile marriages_;
  common::StagedFile names_;
};

}  // namespace gedscan

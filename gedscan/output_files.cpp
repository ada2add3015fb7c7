/*
 * Keeps four staged files for one folder: open creates their temporary files and
 * write_intermediate_files fills three of them. put_intermediate_files_in_place then deletes the
 * old database and PEOPLE.KRW, and moves NAMES.KRW, MARRIAGE.KRW and PEOPLE.KRW into place in that
 * order. Every step returns an error text, empty on success, and stops at its first failure.
 */
#include "gedscan/output_files.h"

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace gedscan {

OutputFiles::OutputFiles(const std::filesystem::path& folder, common::FileSystem& files)
    : folder_(folder), files_(files), listing_(files), people_(files), marriages_(files), names_(files) {}

std::string OutputFiles::open() {
  const struct {
    common::StagedFile& file;
    const char* name;
    const char* failure;
  } outputs[] = {
      {listing_, "OUTPUT.LST", "Could not open output listing file!"},
      {people_, "PEOPLE.KRW", "Could not open PEOPLE.KRW output file!"},
      {marriages_, "MARRIAGE.KRW", "Could not open MARRIAGE.KRW output file!"},
      {names_, "NAMES.KRW", "Could not open NAMES.KRW output file!"},
  };
  // Stops at the first failure, so the files after it stay unopened.
  for (const auto& o : outputs) {
    // A file that exists under the name in other letters is the one replaced, so that no second one
    // appears beside it.
    if (!o.file.open(platform::path_for_writing(folder_, o.name)).empty()) return o.failure;
  }
  return {};
}

std::string OutputFiles::remove(const std::filesystem::path& path) {
  const int error = files_.remove(path);
  // A file already absent (ENOENT) counts as removed; any other error becomes the path, a colon
  // and the system's text for that error.
  return error == 0 || error == ENOENT ? std::string() : path.string() + ": " + std::strerror(error);
}

std::string OutputFiles::write_intermediate_files(std::span<const std::uint8_t> people,
                                                  std::span<const std::uint8_t> marriages,
                                                  std::span<const std::uint8_t> names) {
  const std::pair<common::StagedFile*, std::span<const std::uint8_t>> contents[] = {
      {&people_, people}, {&marriages_, marriages}, {&names_, names}};
  for (const auto& [file, bytes] : contents) {
    if (auto error = file->write(bytes); !error.empty()) return error;
  }
  return {};
}

std::string OutputFiles::put_intermediate_files_in_place() {
  // The database of the old NAMES.KRW goes first; a name matched without regard to case is the same file.
  for (int found = 0; found < 8; ++found) {
    // Each search finds one spelling of the name; removing it lets the next search find another,
    // up to eight in all.
    const auto database = platform::find_file(folder_, "INDIVGED.KRW");
    if (!database) break;
    if (auto error = remove(*database); !error.empty()) return error;
  }
  // PEOPLE.KRW goes before any new file is put in place, so the folder holds no PEOPLE.KRW until
  // it returns last.
  if (auto error = remove(people_.target()); !error.empty()) return error;
  files_.sync_folder(folder_);
  for (common::StagedFile* file : {&names_, &marriages_, &people_}) {
    if (auto error = file->put_in_place(); !error.empty()) return error;
  }
  return {};
}

}  // namespace gedscan

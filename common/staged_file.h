#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "common/file_system.h"

namespace common {

// A file written under a temporary name beside the file it is to become and put in place by a rename, so
// that the file's name never stands for a half-written file and a failed write leaves the old file as it
// was. The temporary file is created exclusively under a name of its own ("NAMES.KRW.<process>-<n>.tmp"):
// never an existing file, never through a symbolic link, never one another writer uses. No reader takes it
// for the file; one that a killed run left behind is removed when the same file is next written.
// Every operation returns an error text naming the file, empty on success.
class StagedFile {
 public:
  explicit StagedFile(FileSystem& files = real_file_system()) : files_(files) {}
  // Removes the temporary file unless it was put in place.
  ~StagedFile() { discard(); }
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  std::string open(const std::filesystem::path& target);
  std::string write(std::span<const std::uint8_t> bytes);
  std::string write(std::string_view text);
  // Brings the data to disk and renames the file over the target. The file stays open: what is written
  // afterwards goes to the end of the file in place.
  std::string put_in_place();
  // Closes the file; a temporary file not yet in place is removed.
  void discard();

  bool is_open() const { return fd_ >= 0; }
  // The system's error number of the last failed operation (ENOSPC for a full disk), 0 when none failed.
  int error_number() const { return error_number_; }
  const std::filesystem::path& target() const { return target_; }

 private:
  std::string failure(int error) const;
  void remove_leftovers() const;

  FileSystem& files_;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  bool in_place_ = false;
  mutable int error_number_ = 0;
};

}  // namespace common

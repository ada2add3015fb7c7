#pragma once

#include <cstddef>
#include <filesystem>

namespace common {

// The calls through which the programs change files on disk. The programs use real_file_system(); a
// test puts its own in between to fail a call (a full disk, a device error) or to stop the program at
// it as a kill would. Every call returns 0 or the system's error number.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Creates `path` and opens it for writing into `fd`. Never opens a file that exists and never follows a
  // symbolic link: EEXIST when anything has the name already.
  virtual int create_new(const std::filesystem::path& path, int& fd) = 0;
  // Writes all of the bytes.
  virtual int write(int fd, const void* data, std::size_t size) = 0;
  // Brings what was written to the disk.
  virtual int sync(int fd) = 0;
  virtual int close(int fd) = 0;
  // Replaces `to`, whatever it is, by `from` in one step.
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Removes a file or a symbolic link (never what a link points at); ENOENT when there is none.
  virtual int remove(const std::filesystem::path& path) = 0;
  // Brings the folder's list of names to the disk, so that renames and removals survive a power cut in
  // the order they were made.
  virtual int sync_folder(const std::filesystem::path& folder) = 0;
};

FileSystem& real_file_system();

}  // namespace common

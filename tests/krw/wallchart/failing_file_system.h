#pragma once

#include <cerrno>
#include <filesystem>
#include <string>

#include "common/file_system.h"

namespace krw::testing {

// The real file system, except that the files whose names begin with `name` (the file itself and its
// temporary files) fail with `error`: EACCES and EROFS when they are created, as in a folder or on a
// disk that may not be written, any other error when they are written, as on a full disk. An error of 0
// fails nothing.
class FailingFileSystem : public common::FileSystem {
 public:
  FailingFileSystem(std::string name, int error) : name_(std::move(name)), error_(error) {}

  int create_new(const std::filesystem::path& path, int& fd) override {
    const bool hit = concerns(path) && (error_ == EACCES || error_ == EROFS);
    if (hit) return error_;
    const int result = real().create_new(path, fd);
    if (result == 0 && concerns(path)) failing_fd_ = fd;
    return result;
  }
  int write(int fd, const void* data, std::size_t size) override {
    if (fd == failing_fd_ && error_ != 0) return error_;
    return real().write(fd, data, size);
  }
  int sync(int fd) override { return real().sync(fd); }
  int close(int fd) override {
    if (fd == failing_fd_) failing_fd_ = -1;
    return real().close(fd);
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return real().rename(from, to);
  }
  int remove(const std::filesystem::path& path) override { return real().remove(path); }
  int sync_folder(const std::filesystem::path& folder) override { return real().sync_folder(folder); }

 private:
  static common::FileSystem& real() { return common::real_file_system(); }
  bool concerns(const std::filesystem::path& path) const {
    return error_ != 0 && path.filename().string().starts_with(name_);
  }

  std::string name_;
  int error_;
  int failing_fd_ = -1;
};

}  // namespace krw::testing

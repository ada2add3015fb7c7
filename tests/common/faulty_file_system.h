#pragma once

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/file_system.h"

namespace common::testing {

// The real file system with one fault: call number `at` (from 1) fails with `error`, or ends the process
// on the spot as a kill does (nothing flushed, no destructor run; only in a child process). Every call is
// counted and logged with the file it concerns, so that a test can first count the calls of a run and
// then stop or fail the run at each of them in turn.
class FaultyFileSystem : public FileSystem {
 public:
  enum class Fault { none, fail, kill };
  static constexpr int kKilled = 99;  // the exit code of a killed child

  explicit FaultyFileSystem(Fault fault = Fault::none, int at = 0, int error = ENOSPC)
      : fault_(fault), at_(at), error_(error) {}

  int calls() const { return static_cast<int>(log_.size()); }
  // "write OUTPUT.LST.123-4.tmp" and the like, one entry per call.
  const std::vector<std::string>& log() const { return log_; }
  // Runs just before a file is created (to put something in its way).
  std::function<void(const std::filesystem::path&)> before_create;

  int create_new(const std::filesystem::path& path, int& fd) override {
    if (int e = call("create", path); e != 0) return e;
    if (before_create) before_create(path);
    const int error = real().create_new(path, fd);
    if (error == 0) open_[fd] = path;
    return error;
  }
  int write(int fd, const void* data, std::size_t size) override {
    if (int e = call("write", open_[fd]); e != 0) return e;
    return real().write(fd, data, size);
  }
  int sync(int fd) override {
    if (int e = call("sync", open_[fd]); e != 0) return e;
    return real().sync(fd);
  }
  int close(int fd) override {
    const auto path = open_[fd];
    open_.erase(fd);
    if (int e = call("close", path); e != 0) {
      real().close(fd);  // a failed close still releases the descriptor
      return e;
    }
    return real().close(fd);
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (int e = call("rename", from); e != 0) return e;
    return real().rename(from, to);
  }
  int remove(const std::filesystem::path& path) override {
    if (int e = call("remove", path); e != 0) return e;
    return real().remove(path);
  }
  int sync_folder(const std::filesystem::path& folder) override {
    if (int e = call("sync_folder", folder); e != 0) return e;
    return real().sync_folder(folder);
  }

 private:
  static FileSystem& real() { return real_file_system(); }

  int call(const char* what, const std::filesystem::path& path) {
    log_.push_back(std::string(what) + " " + path.filename().string());
    if (calls() != at_) return 0;
    if (fault_ == Fault::kill) ::_exit(kKilled);
    return fault_ == Fault::fail ? error_ : 0;
  }

  Fault fault_;
  int at_;
  int error_;
  std::vector<std::string> log_;
  std::map<int, std::filesystem::path> open_;
};

}  // namespace common::testing

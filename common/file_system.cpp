/*
 * Implements FileSystem with POSIX calls, one instance per process being handed out by
 * real_file_system; each call turns a failing system call into its errno.
 */
#include "common/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace common {
namespace {

class RealFileSystem : public FileSystem {
 public:
  int create_new(const std::filesystem::path& path, int& fd) override {
    // O_EXCL together with O_NOFOLLOW makes creation fail whenever the name exists, even as a link
    // that points nowhere.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return fd < 0 ? errno : 0;
  }

  int write(int fd, const void* data, std::size_t size) override {
    const auto* bytes = static_cast<const char*>(data);
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped, and a
    // call cut short by a signal is tried again.
    while (size > 0) {
      const ssize_t n = ::write(fd, bytes, size);
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      bytes += n;
      size -= static_cast<std::size_t>(n);
    }
    return 0;
  }

  int sync(int fd) override { return ::fsync(fd) == 0 ? 0 : errno; }
  int close(int fd) override { return ::close(fd) == 0 ? 0 : errno; }

  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  }

  int remove(const std::filesystem::path& path) override { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

  int sync_folder(const std::filesystem::path& folder) override {
    // An empty folder path stands for the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // Some file systems cannot sync a folder; they keep its names in order anyway.
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
  }
};

}  // namespace

FileSystem& real_file_system() {
  // A function-local static, built on first use and shared by every caller.
  static RealFileSystem files;
  return files;
}

}  // namespace common

/*
 * Opens output files or devices as descriptor-backed channels and maps system error numbers to the
 * device error codes the print routines show. open_output_channel opens without waiting, then
 * clears the non-blocking flag so that the writes of DescriptorChannel block. The channel owns its
 * descriptor and closes it when destroyed.
 */
#include "platform/output_channel.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

class DescriptorChannel final : public OutputChannel {
 public:
  explicit DescriptorChannel(int fd) : fd_(fd) {}
  ~DescriptorChannel() override { ::close(fd_); }
  DescriptorChannel(const DescriptorChannel&) = delete;
  DescriptorChannel& operator=(const DescriptorChannel&) = delete;

  // Loops because one write may take only part of the bytes. For example, with 10 bytes and a
  // first write that takes 4, the prefix of 4 is removed and the remaining 6 are written. An
  // interrupted call is retried; any other failure returns at once.
  int write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return device_error_code(errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
  }

 private:
  int fd_;
};

}  // namespace

int device_error_code(int error_number) {
  switch (error_number) {
    case ENOSPC: return 61;
    case EROFS: return 70;
    case EACCES:
    case EPERM: return 75;
    case ENOENT:
    case ENOTDIR: return 76;
    case ENXIO:
    case ENODEV:
    case EPIPE: return 68;  // a pipe whose reader went away is a device gone
    case EIO: return 57;
    case ETIMEDOUT: return 24;
    default: return 100 + error_number;
  }
}

OpenedChannel open_output_channel(const std::filesystem::path& path) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
  // With O_NONBLOCK, a pipe that has no reader fails here with ENXIO, which maps to 68.
  if (fd < 0) return {nullptr, device_error_code(errno)};
  // Writes wait for the device as they should; only the open was kept from waiting.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    // errno is saved before close, which could overwrite it.
    const int error = errno;
    ::close(fd);
    return {nullptr, device_error_code(error)};
  }
  return {std::make_unique<DescriptorChannel>(fd), 0};
}

}  // namespace platform

#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// Where printed output goes: a file or a device, written byte for byte.
class OutputChannel {
 public:
  virtual ~OutputChannel() = default;
  // Writes all the bytes. Returns 0, or the device error code of the failure (device_error_code); the
  // bytes may then have been written in part.
  virtual int write(std::string_view bytes) = 0;
};

// The device error code that the print routines show for an error number of the system: 61 no space,
// 70 read-only file system, 75 no permission, 76 missing folder, 68 device gone or not configured,
// 57 input/output error, 24 timeout. Any other error number n gives 100 + n, a code outside the table of
// the known codes.
int device_error_code(int error_number);

struct OpenedChannel {
  std::unique_ptr<OutputChannel> channel;  // empty when the open failed
  int error = 0;                           // the device error code of a failed open
};

// Opens a file or device for output. A file is created when missing; an existing file keeps what it
// holds and the output goes on at its end, so that opening never destroys a file. Opening never waits for
// a device that has no reader (a pipe): that fails as a device that is not available.
OpenedChannel open_output_channel(const std::filesystem::path& path);

}  // namespace platform

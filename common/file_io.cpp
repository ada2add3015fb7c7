#include "common/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace common {

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path,
                                                         std::size_t max_bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  char buffer[1 << 16];
  while (bytes.size() < max_bytes) {
    const auto want = static_cast<std::streamsize>(std::min(sizeof buffer, max_bytes - bytes.size()));
    in.read(buffer, want);
    if (in.gcount() == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::string write_file_atomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) return temp.string() + ": " + std::strerror(errno);
    // The data reaches the disk before the rename makes it the file of that name.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size()) &&
                         std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    const int write_errno = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
      std::remove(temp.c_str());
      return temp.string() + ": " + std::strerror(written ? errno : write_errno);
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::remove(temp.c_str());
    return path.string() + ": " + ec.message();
  }
  return {};
}

}  // namespace common

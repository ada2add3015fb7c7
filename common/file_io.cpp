/*
 * Reads a whole file, or a bounded part of it, in fixed-size chunks, and writes a file through
 * StagedFile's open, write and put_in_place steps.
 */
#include "common/file_io.h"

#include <algorithm>
#include <fstream>

#include "common/staged_file.h"

namespace common {

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path,
                                                         std::size_t max_bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  char buffer[1 << 16];
  // Each 64 KiB read is cut short so the total never passes max_bytes; a read that returns nothing
  // ends the loop at end of file.
  while (bytes.size() < max_bytes) {
    const auto want = static_cast<std::streamsize>(std::min(sizeof buffer, max_bytes - bytes.size()));
    in.read(buffer, want);
    if (in.gcount() == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
  }
  // A short last read sets eof and fail, which is the normal end; only bad counts as a read error.
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::string write_file_atomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                  FileSystem& files) {
  StagedFile file(files);
  std::string error = file.open(path);
  // Each step runs only when the one before gave no error, so the first error text is the one
  // returned.
  if (error.empty()) error = file.write(bytes);
  if (error.empty()) error = file.put_in_place();
  return error;
}

}  // namespace common

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/file_system.h"

namespace common {

// The whole file, or its first `max_bytes` when it is longer; nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path,
                                                         std::size_t max_bytes = SIZE_MAX);

// Writes the file under a temporary name in the same folder and renames it into place (StagedFile), so
// that a reader never sees a half-written file and a failed write leaves the old file as it was. Returns
// an error text, empty on success.
std::string write_file_atomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                  FileSystem& files = real_file_system());

}  // namespace common

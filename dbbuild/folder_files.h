#pragma once

#include <filesystem>
#include <string_view>

namespace dbbuild {

// The file of that name in the folder, matched without regard to case as the old file system did, with
// the name it has on disk; folder / name when there is none.
std::filesystem::path file_in_folder(const std::filesystem::path& folder, std::string_view name);

}  // namespace dbbuild

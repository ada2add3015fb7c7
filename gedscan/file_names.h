#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace gedscan {

// The file `name` in `folder` as it is on disk, matched without regard to case (people type
// "family.ged" for FAMILY.GED, and the system's own files may carry either case). `name` may name
// sub-folders; only its last part is matched loosely. Nothing when no such file exists.
std::optional<std::filesystem::path> first_match(const std::filesystem::path& folder, std::string_view name);

}  // namespace gedscan

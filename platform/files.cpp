#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform {
namespace {

char fold(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

bool name_matches(std::string_view pattern, std::string_view name) {
  // Iterative wildcard match: on a mismatch after a "*", let the "*" swallow one more character.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string first_match(const std::filesystem::path& working_folder, std::string_view spec) {
  const std::filesystem::path spec_path{std::string(spec)};
  const std::string pattern = spec_path.filename().string();
  const std::filesystem::path folder = working_folder / spec_path.parent_path();
  std::error_code ec;
  std::string best;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name_matches(pattern, name)) continue;
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    if (best.empty() || name < best) best = name;
  }
  return best;
}

std::filesystem::path path_for_writing(const std::filesystem::path& working_folder, std::string_view name) {
  const std::filesystem::path given = working_folder / std::string(name);
  if (name.find_first_of("*?") != std::string_view::npos) return given;
  const std::string existing = first_match(working_folder, name);
  return existing.empty() ? given : given.parent_path() / existing;
}

std::filesystem::path DriveMap::folder(char letter, const std::filesystem::path& working_folder) const {
  if (auto it = folders_.find(letter); it != folders_.end()) return working_folder / it->second;
  if (letter == current_drive()) return working_folder;
  return std::filesystem::path("/mnt") / std::string(1, static_cast<char>(std::tolower(letter)));
}

DriveMap drive_map_from_environment(char** environment) {
  std::map<char, std::filesystem::path> folders;
  const std::string_view prefix = "KRW_DRIVE_";
  for (char** e = environment; e != nullptr && *e != nullptr; ++e) {
    const std::string_view entry(*e);
    if (!entry.starts_with(prefix) || entry.size() < prefix.size() + 3) continue;
    const char letter = fold(entry[prefix.size()]);
    if (letter < 'A' || letter > 'Z' || entry[prefix.size() + 1] != '=') continue;
    folders[letter] = std::string(entry.substr(prefix.size() + 2));
  }
  return DriveMap(std::move(folders));
}

}  // namespace platform

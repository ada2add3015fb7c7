/*
 * Finds files without regard to ASCII case and maps drive letters to folders. first_match and
 * find_file both scan a folder through first_in_folder, which keeps the smallest accepted name,
 * and path_for_writing builds on find_file. File-system errors end a scan quietly, so lookups
 * answer with empty text or nothing rather than throwing.
 */
#include "platform/files.h"

#include <algorithm>
#include <system_error>

#include "common/text_case.h"

namespace platform {
namespace {

// Names on disk are UTF-8: only a to z have capitals here, so that no byte of a longer letter is changed.
char fold(char c) { return common::to_upper_ascii(c); }

}  // namespace

// star holds the position of the last "*" and resume the name position it has swallowed up to;
// "A*C" against "abbc" backtracks twice before "C" meets "c" and both ends are reached.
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
  // Left-over "*"s are skipped just above, so "*" matches an empty name.
  return p == pattern.size();
}

namespace {

// The smallest name in byte order of the regular files in `folder` that `matches` accepts.
template <typename Matches>
std::string first_in_folder(const std::filesystem::path& folder, Matches matches) {
  std::error_code ec;
  std::string best;
  // A missing or unreadable folder gives empty text; a listing error ends the scan with what was
  // found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!matches(name)) continue;
    std::error_code type_ec;
    // An entry whose type cannot be read is skipped.
    if (!it->is_regular_file(type_ec)) continue;
    if (best.empty() || name < best) best = name;
  }
  return best;
}

}  // namespace

std::string first_match(const std::filesystem::path& working_folder, std::string_view pattern) {
  const std::filesystem::path path{std::string(pattern)};
  const std::string name_pattern = path.filename().string();
  return first_in_folder(working_folder / path.parent_path(),
                         [&](const std::string& name) { return name_matches(name_pattern, name); });
}

std::optional<std::filesystem::path> find_file(const std::filesystem::path& working_folder,
                                               std::string_view name) {
  if (name.empty()) return std::nullopt;
  const std::filesystem::path wanted = working_folder / std::filesystem::path(std::string(name));
  std::error_code ec;
  // An exact match is taken before any case variant.
  if (std::filesystem::is_regular_file(wanted, ec)) return wanted;
  const std::string last = wanted.filename().string();
  // Same length and the same bytes once folded, so only a to z may differ in case.
  const std::string found = first_in_folder(wanted.parent_path(), [&](const std::string& candidate) {
    return candidate.size() == last.size() && std::equal(candidate.begin(), candidate.end(), last.begin(),
                                                         [](char a, char b) { return fold(a) == fold(b); });
  });
  if (found.empty()) return std::nullopt;
  return wanted.parent_path() / found;
}

std::filesystem::path path_for_writing(const std::filesystem::path& working_folder, std::string_view name) {
  return find_file(working_folder, name).value_or(working_folder / std::string(name));
}

std::filesystem::path DriveMap::folder(char letter, const std::filesystem::path& working_folder) const {
  // An absolute setting replaces working_folder through path's operator/; a relative one lies
  // inside it.
  if (auto it = folders_.find(letter); it != folders_.end()) return working_folder / it->second;
  if (letter == current_drive()) return working_folder;
  // 'E' without a setting gives /mnt/e.
  return std::filesystem::path("/mnt") / std::string(1, static_cast<char>(std::tolower(letter)));
}

DriveMap drive_map_from_environment(char** environment) {
  std::map<char, std::filesystem::path> folders;
  const std::string_view prefix = "KRW_DRIVE_";
  for (char** e = environment; e != nullptr && *e != nullptr; ++e) {
    const std::string_view entry(*e);
    // An entry needs the letter, "=" and at least one folder character; "KRW_DRIVE_e=/x" counts
    // for 'E', and a later entry for a letter replaces an earlier one.
    if (!entry.starts_with(prefix) || entry.size() < prefix.size() + 3) continue;
    const char letter = fold(entry[prefix.size()]);
    if (letter < 'A' || letter > 'Z' || entry[prefix.size() + 1] != '=') continue;
    folders[letter] = std::string(entry.substr(prefix.size() + 2));
  }
  return DriveMap(std::move(folders));
}

}  // namespace platform

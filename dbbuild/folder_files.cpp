/*
 * Finds a named file in a folder. The exact path wins when it exists; otherwise the first
 * directory entry whose name matches without regard to case is used.
 */
#include "dbbuild/folder_files.h"

#include <algorithm>
#include <system_error>

namespace dbbuild {
namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
  // Only A to Z are folded; every other byte must match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::filesystem::path file_in_folder(const std::filesystem::path& folder, std::string_view name) {
  std::filesystem::path exact = folder / name;
  std::error_code ec;
  if (std::filesystem::exists(exact, ec)) return exact;
  // An error opening or advancing the listing ends the search and falls back to the exact path.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (same_ignoring_case(it->path().filename().string(), name)) return it->path();
  }
  return exact;
}

}  // namespace dbbuild

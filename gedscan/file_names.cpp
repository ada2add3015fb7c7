/*
 * Finds a file in a folder by name: the exact path is tried first, then the parent folder is
 * scanned for an entry whose last name part matches without regard to case.
 */
#include "gedscan/file_names.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace gedscan {
namespace {

bool same_name(const std::string& a, const std::string& b) {
  // Names of different lengths never match; equal lengths compare byte by byte through
  // std::tolower.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::filesystem::path> first_match(const std::filesystem::path& folder, std::string_view name) {
  if (name.empty()) return std::nullopt;
  const std::filesystem::path wanted = folder / std::filesystem::path(name);
  std::error_code ec;
  if (std::filesystem::is_regular_file(wanted, ec)) return wanted;
  const std::string last = wanted.filename().string();
  // An unreadable folder gives nothing instead of an exception; the first matching entry in
  // directory order wins.
  std::filesystem::directory_iterator it(wanted.parent_path(), ec);
  if (ec) return std::nullopt;
  for (const auto& entry : it) {
    if (same_name(entry.path().filename().string(), last) && entry.is_regular_file(ec)) return entry.path();
  }
  return std::nullopt;
}

}  // namespace gedscan

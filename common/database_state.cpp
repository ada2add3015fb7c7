/*
 * Classifies a folder's family database from the sizes of its four files and gives krw the message
 * lines for states it cannot open. database_files gathers the sizes through the caller's lookup,
 * and database_state decides from those sizes alone.
 */
#include "common/database_state.h"

#include <system_error>

namespace common {
namespace {

// A file counts as holding data only when it was found and is not empty, so a zero-byte file is
// treated as having nothing in it.
bool has_data(const std::optional<std::uintmax_t>& size) { return size && *size > 0; }

}  // namespace

DatabaseState database_state(const DatabaseFiles& f) {
  // An empty NAMES.KRW is never one that gedscan put in place for a database: dbbuild refuses it.
  if (has_data(f.individuals) && has_data(f.names)) return DatabaseState::ready;
  // Reached only when ready did not hold, so INDIVGED.KRW is missing or empty while gedscan's
  // three files all have data.
  if (!has_data(f.individuals) && has_data(f.people) && has_data(f.marriages) && has_data(f.names)) {
    return DatabaseState::needs_dbbuild;
  }
  // none needs every file absent: a zero-byte file still counts as present, so a folder holding
  // only an empty NAMES.KRW gives needs_gedscan.
  if (!f.individuals && !f.names && !f.people && !f.marriages) return DatabaseState::none;
  return DatabaseState::needs_gedscan;
}

DatabaseFiles database_files(
    const std::function<std::optional<std::filesystem::path>(std::string_view name)>& find) {
  const auto size_of = [&](std::string_view name) -> std::optional<std::uintmax_t> {
    const auto path = find(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(*path, ec);
    // A file the lookup finds but whose size cannot be read counts as absent.
    if (ec) return std::nullopt;
    return size;
  };
  return {size_of("INDIVGED.KRW"), size_of("NAMES.KRW"), size_of("PEOPLE.KRW"), size_of("MARRIAGE.KRW")};
}

std::vector<std::string_view> database_state_message(DatabaseState state) {
  switch (state) {
    case DatabaseState::needs_dbbuild:
      return {"The conversion in this folder is not", "finished: INDIVGED.KRW is not built.",
              "Run dbbuild, then krw again."};
    case DatabaseState::needs_gedscan:
      return {"This folder holds an unfinished", "conversion.  Run gedscan on your",
              "GEDCOM file, then dbbuild, then krw."};
    case DatabaseState::ready:
    case DatabaseState::none: break;
  }
  return {};
}

}  // namespace common

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// What a folder holds of a family database, as krw finds it at start-up. gedscan and dbbuild put their
// files in place in an order that leaves, at every moment, either a database whose records and names
// come from one conversion, or no INDIVGED.KRW at all; so the files present name the state.
namespace common {

enum class DatabaseState {
  ready,          // INDIVGED.KRW and NAMES.KRW, both from one conversion: krw opens them
  needs_dbbuild,  // no INDIVGED.KRW, but all three files gedscan writes: dbbuild finishes the conversion
  needs_gedscan,  // no INDIVGED.KRW, or no NAMES.KRW for it, and not all of gedscan's files: start again
  none,           // none of the four files: there is no database here at all
};

// The size of each file as found in the folder (without regard to case); nothing when it is not there.
struct DatabaseFiles {
  std::optional<std::uintmax_t> individuals;  // INDIVGED.KRW
  std::optional<std::uintmax_t> names;        // NAMES.KRW
  std::optional<std::uintmax_t> people;       // PEOPLE.KRW
  std::optional<std::uintmax_t> marriages;    // MARRIAGE.KRW
};

DatabaseState database_state(const DatabaseFiles& files);

// The files of the folder, each looked up by `find` (which matches names as the programs do and gives the
// file as it is on disk, or nothing).
DatabaseFiles database_files(
    const std::function<std::optional<std::filesystem::path>(std::string_view name)>& find);

// The lines of the message krw shows for a state it cannot open, each short enough for its message
// window; no lines for `ready` and `none` (for which krw has its own way: it opens the database, or asks
// for the drive that holds one).
std::vector<std::string_view> database_state_message(DatabaseState state);

}  // namespace common

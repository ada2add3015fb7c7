#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/file_system.h"
#include "dbbuild/collapse.h"
#include "dbbuild/intermediate_files.h"
#include "dbbuild/screen.h"
#include "platform/clock.h"
#include "platform/plain_console.h"

namespace dbbuild {

struct Options {
  // The folder that holds the intermediate files and receives INDIVGED.KRW.
  std::filesystem::path folder = ".";
  // Where the files are written and removed; tests put their own in between.
  common::FileSystem* files = &common::real_file_system();
  CollapseRestart collapse_restart = CollapseRestart::from_last_unchanged_visit;
};

// The whole INDIVGED.KRW for undamaged intermediate files: records, collapses removed, index ranks. Shows
// the steps from the count of added records to the index counter line, which it leaves open. Nothing
// when the database cannot be built; the reason has been shown.
std::optional<std::vector<std::uint8_t>> build_database(const IntermediateFiles& files, Screen& screen,
                                                        CollapseRestart restart);

// A dbbuild run: converts the intermediate files of options.folder into INDIVGED.KRW. 0 when the new
// database is in place; 1 when it could not be made, and then INDIVGED.KRW is as it was before the run
// (the database of the same intermediate files, or none at all after a new gedscan run).
int run(const Options& options, platform::PlainConsole& console, const platform::Clock& clock);

}  // namespace dbbuild

#pragma once

#include <filesystem>

#include "common/file_system.h"
#include "platform/plain_console.h"

namespace gedscan {

struct Options {
  // The working folder: GRAMMAR.DAT is read from it, the listing and the intermediate files written to it,
  // and a GEDCOM file name without a folder is taken from it.
  std::filesystem::path work_folder;
  // Where GRAMMAR.DAT is looked for when the working folder has none (the program's own folder).
  std::filesystem::path program_folder;
  // Dates after this year are invalid.
  int current_year = 0;
  // Where the files are written; tests put their own in between.
  common::FileSystem* files = &common::real_file_system();
};

// One conversion from start to end; returns the exit code (0 after a complete run, 1 on a fatal
// condition, which the listing and the screen name).
int run(const Options& options, platform::PlainConsole& screen);

}  // namespace gedscan

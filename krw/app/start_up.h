#pragma once

#include <filesystem>
#include <string_view>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"

namespace krw::app {

struct Options {
  bool monochrome = false;
  // "/BIOS": the rectangle scroll is turned off.
  bool bios_scroll_off = false;
};

// The switches found anywhere in the command line (the text after the program name), in either case.
Options parse_command_line(std::string_view command_line);

// Where krw finds its files: the working folder, and what drive letters typed at the drive prompt mean.
struct Places {
  std::filesystem::path working_folder;
  platform::DriveMap drives;
};

// The whole run of krw on a console: the printer settings, the title screen, the database, the printer
// output, page 1 and the command loop. The title page of the charts takes its date from `clock`.
// Returns the exit code: 0 after "Q", 1 when there was no database to browse.
int run(const Options& options, platform::Console& console, const Places& places,
        const platform::Clock& clock);

}  // namespace krw::app

/*
 * Runs gedscan and dbbuild in this process over the temporary folder, with the year and clock
 * fixed so their output repeats, keeping what each showed in `screen`.
 */
#include "tests/conversion/conversion_folder.h"

#include <sstream>

#include "dbbuild/conversion.h"
#include "gedscan/run.h"
#include "platform/plain_console.h"

namespace conversion::testing {

ConversionFolder::ConversionFolder() {
  // gedscan reads the grammar from its work folder, so the shipped copy is put there first.
  write("GRAMMAR.DAT", testing_support::read_file(KRW_SOURCE_DIR "/gedscan/GRAMMAR.DAT"));
}

int ConversionFolder::gedscan(const std::string& name, common::FileSystem& files) {
  std::ostringstream out;
  // The name and a newline answer gedscan's prompt for the GEDCOM file.
  std::istringstream typed(name + "\n");
  platform::TextConsole console(out, &typed);
  gedscan::Options options;
  options.work_folder = path();
  options.current_year = 2024;
  options.files = &files;
  const int code = gedscan::run(options, console);
  screen = out.str();
  return code;
}

int ConversionFolder::dbbuild(common::FileSystem& files) {
  std::ostringstream out;
  platform::TextConsole console(out);
  dbbuild::Options options;
  options.folder = path();
  options.files = &files;
  const int code = dbbuild::run(options, console, [] { return platform::LocalTime{2024, 5, 6, 12, 0, 0}; });
  screen = out.str();
  return code;
}

}  // namespace conversion::testing

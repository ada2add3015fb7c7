/*
 * Gathers the options for a gedscan run and hands them, with a plain console, to run. These are
 * the current folder as the work folder, the folder of the executable, and the local year. Running
 * out of memory ends the program with exit code 1 and a message on stderr.
 */
#include <cstdio>
#include <filesystem>
#include <new>

#if defined(__APPLE__)
#include <mach-o/dyld.h>
#endif

#include "gedscan/run.h"
#include "platform/clock.h"
#include "platform/terminal_console.h"

namespace {

std::filesystem::path program_folder(const char* argv0) {
  std::error_code ec;
#if defined(__APPLE__)
  char path[4096];
  std::uint32_t size = sizeof path;
  // The reported path may be relative or a symbolic link, so canonical resolves it before its
  // folder is taken.
  if (_NSGetExecutablePath(path, &size) == 0) return std::filesystem::canonical(path, ec).parent_path();
#else
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.parent_path();
#endif
  // Used when the system way fails: argv[0] made absolute against the current folder.
  return std::filesystem::absolute(argv0, ec).parent_path();
}

int current_year() { return platform::system_local_time().year; }

}  // namespace

// gedscan takes no arguments: it asks for the GEDCOM file and works in the current folder.
int main(int /*argc*/, char** argv) {
  const auto console = platform::open_plain_console();
  gedscan::Options options;
  options.work_folder = std::filesystem::current_path();
  options.program_folder = program_folder(argv[0]);
  options.current_year = current_year();
  try {
    return gedscan::run(options, *console);
  } catch (const std::bad_alloc&) {
    std::fputs("Out of memory.\n", stderr);
    return 1;
  }
}

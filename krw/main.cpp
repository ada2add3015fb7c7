#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "krw/app/start_up.h"
#include "platform/ncurses_console.h"

namespace {

// Exit code of a run that something unforeseen ended.
constexpr int kUnexpectedEnd = 2;
// Exit code of a run that had nothing to show, or nowhere to show it.
constexpr int kNothingToBrowse = 1;

// The console lives only inside this function, so the terminal is given back before main reports
// anything that escaped the run.
int run_in_terminal(const krw::app::Options& options) {
  const krw::app::Places places{std::filesystem::current_path(),
                                platform::drive_map_from_environment(environ)};
  platform::NcursesConsole console;
  return krw::app::run(options, console, places, platform::system_local_time);
}

}  // namespace

int main(int argc, char** argv) {
  std::string command_line;
  for (int i = 1; i < argc; ++i) command_line += std::string(i > 1 ? " " : "") + argv[i];
  // A printer device that is a pipe whose reader has gone must give a device error, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  if (const auto refusal = platform::NcursesConsole::refusal(std::getenv("TERM"))) {
    std::fprintf(stderr, "%s\n", refusal->c_str());
    return kNothingToBrowse;
  }
  try {
    return run_in_terminal(krw::app::parse_command_line(command_line));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "krw stopped: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "krw stopped by an unknown error\n");
  }
  return kUnexpectedEnd;
}

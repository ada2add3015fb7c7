#include <csignal>
#include <filesystem>
#include <string>

#include "krw/start_up.h"
#include "platform/ncurses_console.h"

extern char** environ;

int main(int argc, char** argv) {
  std::string command_line;
  for (int i = 1; i < argc; ++i) command_line += std::string(i > 1 ? " " : "") + argv[i];
  const krw::Options options = krw::parse_command_line(command_line);
  const krw::Places places{std::filesystem::current_path(), platform::drive_map_from_environment(environ)};
  // A printer device that is a pipe whose reader has gone must give a device error, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  platform::NcursesConsole console;
  return krw::run(options, console, places, platform::system_local_time);
}

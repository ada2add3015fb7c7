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
  platform::NcursesConsole console;
  return krw::run(options, console, places);
}

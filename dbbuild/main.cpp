#include "dbbuild/conversion.h"
#include "platform/clock.h"
#include "platform/terminal_console.h"

// dbbuild takes no arguments: it converts the intermediate files of the current folder.
int main() {
  const auto console = platform::open_plain_console();
  return dbbuild::run(dbbuild::Options{}, *console, platform::system_local_time);
}

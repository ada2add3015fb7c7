#include <chrono>
#include <ctime>
#include <iostream>

#include <unistd.h>

#include "dbbuild/conversion.h"

namespace {

double local_time_of_day() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace

// dbbuild takes no arguments: it converts the intermediate files of the current folder.
int main() {
  dbbuild::Options options;
  options.live_counter = ::isatty(STDOUT_FILENO) != 0;
  return dbbuild::run(options, std::cout, local_time_of_day);
}

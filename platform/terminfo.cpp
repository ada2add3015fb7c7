#include "platform/terminfo.h"

#include <unistd.h>

#include <curses.h>
#include <term.h>

namespace platform {
namespace {

// tputs hands its output to a function of one character; this is where it goes.
thread_local std::string* sink = nullptr;

int append_to_sink(int c) {
  sink->push_back(static_cast<char>(c));
  return c;
}

// The capability with its padding applied; empty when the terminal lacks it.
std::string rendered(const char* capability) {
  if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  sink = &out;
  tputs(capability, 1, append_to_sink);
  sink = nullptr;
  return out;
}

const char* capability(const char* name) { return tigetstr(const_cast<char*>(name)); }

}  // namespace

std::optional<Terminfo> Terminfo::load(int fd) {
  if (::isatty(fd) == 0) return std::nullopt;
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) return std::nullopt;
  Terminfo t;
  t.clear_all = rendered(capability("clear"));
  t.line_start = rendered(capability("cr"));
  t.erase_to_end = rendered(capability("el"));
  const char* cup = capability("cup");
  const bool places = cup != nullptr && cup != reinterpret_cast<const char*>(-1) && !t.clear_all.empty();
  if (places) t.move_format = cup;
  // The strings are copied out; the entry itself is not needed any more.
  del_curterm(cur_term);
  if (!places) return std::nullopt;
  if (t.line_start.empty()) t.line_start = "\r";
  return t;
}

std::string Terminfo::cursor_to(int row, int col) const {
  return rendered(tiparm(move_format.c_str(), row - 1, col - 1));
}

}  // namespace platform

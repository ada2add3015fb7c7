#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include "platform/ncurses_console.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "platform/keys.h"
#include "platform/size_message.h"
#include "platform/terminfo.h"

namespace platform {
namespace {

// What the signal handler needs to give the terminal back; filled once while the console starts.
struct TerminalRestore {
  int fd = STDIN_FILENO;
  termios original{};
  bool have_original = false;
  char reset[256] = {};
  std::size_t reset_length = 0;
};
TerminalRestore g_restore;

extern "C" void on_terminate(int sig) {
  // Only async-signal-safe calls here: put the terminal modes back, leave the full-screen mode, go.
  if (g_restore.have_original) ::tcsetattr(g_restore.fd, TCSANOW, &g_restore.original);
  if (g_restore.reset_length > 0) {
    [[maybe_unused]] auto n = ::write(STDOUT_FILENO, g_restore.reset, g_restore.reset_length);
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void append_capability(const char* name) {
  char* cap = tigetstr(const_cast<char*>(name));
  if (cap == nullptr || cap == reinterpret_cast<char*>(-1)) return;
  const std::size_t len = std::strlen(cap);
  if (g_restore.reset_length + len >= sizeof g_restore.reset) return;
  std::memcpy(g_restore.reset + g_restore.reset_length, cap, len);
  g_restore.reset_length += len;
}

// PC colour numbers 0-7 in the order of curses' colours.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

std::optional<NamedKey> named_key(wint_t code) {
  switch (code) {
    case KEY_UP: return NamedKey::up;
    case KEY_DOWN: return NamedKey::down;
    case KEY_LEFT: return NamedKey::left;
    case KEY_RIGHT: return NamedKey::right;
    case KEY_HOME: return NamedKey::home;
    case KEY_END: return NamedKey::end;
    case KEY_PPAGE: return NamedKey::page_up;
    case KEY_NPAGE: return NamedKey::page_down;
    case KEY_IC: return NamedKey::insert;
    case KEY_DC: return NamedKey::del;
    case KEY_BTAB: return NamedKey::back_tab;
    case KEY_ENTER: return NamedKey::enter;
    case KEY_BACKSPACE: return NamedKey::backspace;
    default: break;
  }
  if (code >= static_cast<wint_t>(KEY_F(1)) && code <= static_cast<wint_t>(KEY_F(12))) {
    return static_cast<NamedKey>(static_cast<int>(NamedKey::f1) + static_cast<int>(code - KEY_F(1)));
  }
  return std::nullopt;
}

// The line-drawing character of a terminal without Unicode for a box code, or nothing.
const cchar_t* line_drawing(std::uint8_t code) {
  switch (code) {
    case 0xDA:
    case 0xC9:
    case 0xD5:
    case 0xD6: return WACS_ULCORNER;
    case 0xBF:
    case 0xBB:
    case 0xB8:
    case 0xB7: return WACS_URCORNER;
    case 0xC0:
    case 0xC8:
    case 0xD4:
    case 0xD3: return WACS_LLCORNER;
    case 0xD9:
    case 0xBC:
    case 0xBE:
    case 0xBD: return WACS_LRCORNER;
    case 0xC4:
    case 0xCD: return WACS_HLINE;
    case 0xB3:
    case 0xBA: return WACS_VLINE;
    case 0xC3:
    case 0xCC:
    case 0xC6:
    case 0xC7: return WACS_LTEE;
    case 0xB4:
    case 0xB9:
    case 0xB5:
    case 0xB6: return WACS_RTEE;
    case 0xC2:
    case 0xCB:
    case 0xD1:
    case 0xD2: return WACS_TTEE;
    case 0xC1:
    case 0xCA:
    case 0xCF:
    case 0xD0: return WACS_BTEE;
    case 0xC5:
    case 0xCE:
    case 0xD7:
    case 0xD8: return WACS_PLUS;
    case 0xB0:
    case 0xB1:
    case 0xB2: return WACS_CKBOARD;
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF: return WACS_BLOCK;
    default: return nullptr;
  }
}

// The nearest ASCII character for a terminal without Unicode.
wchar_t nearest_ascii(std::uint8_t code) {
  static constexpr char kHigh[] =
      "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"  // 80-9F
      "aiounNao?--42!<>";                 // A0-AF
  if (code >= 0x20 && code < 0x7F) return static_cast<wchar_t>(code);
  if (code >= 0x80 && code < 0xB0) return static_cast<wchar_t>(kHigh[code - 0x80]);
  if (code == 0xE1) return L'B';
  if (code == 0x00 || code == 0xFF) return L' ';
  return L'?';
}

// True when the input has something to read, or has ended (a read would not wait).
bool input_waiting() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return ::poll(&input, 1, 0) > 0 && input.revents != 0;
}

}  // namespace

std::optional<std::string> NcursesConsole::refusal(const char* term) {
  // Output that is no terminal has no terminal type to judge.
  if (::isatty(STDOUT_FILENO) == 0 || Terminfo::load(STDOUT_FILENO)) return std::nullopt;
  const std::string name = term != nullptr && *term != '\0' ? std::string("TERM=") + term : "TERM not set";
  return "krw needs a terminal that can place the cursor, and this one (" + name +
         ") cannot.\n"
         "Run krw in a terminal window, the Linux console, tmux or screen, with TERM naming it:\n"
         "xterm-256color, linux, tmux-256color or screen-256color, for example.";
}

NcursesConsole::NcursesConsole() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  utf8_ = codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);

  // The terminal modes are those of the terminal itself, also when the input comes from elsewhere.
  g_restore.fd = ::isatty(STDIN_FILENO) != 0 ? STDIN_FILENO : STDOUT_FILENO;
  g_restore.have_original = ::tcgetattr(g_restore.fd, &g_restore.original) == 0;
  initscr();
  raw();  // Ctrl-C, Ctrl-\ and Ctrl-Z become keys: the break keys must not stop the program
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  curs_set(0);
  append_capability("sgr0");
  append_capability("rmkx");  // the keypad back in the mode the shell expects
  append_capability("cnorm");
  append_capability("rmcup");
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGQUIT, SIG_IGN);
  std::signal(SIGTERM, on_terminate);
  std::signal(SIGHUP, on_terminate);

  colours_ = has_colors();
  if (colours_) {
    start_color();
    sixteen_colours_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    const int foregrounds = sixteen_colours_ ? 16 : 8;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < foregrounds; ++fg) {
        const short curses_fg = static_cast<short>(kCursesColour[fg & 7] + (fg >= 8 ? 8 : 0));
        init_pair(static_cast<short>(1 + bg * foregrounds + fg), curses_fg, kCursesColour[bg]);
      }
    }
  }
}

NcursesConsole::~NcursesConsole() { give_back(); }

void NcursesConsole::leave() {
  give_back();
  std::exit(0);
}

void NcursesConsole::give_back() {
  endwin();
  // Every way out of the programs leaves a cleared screen with the cursor at the top left.
  char* clear = tigetstr(const_cast<char*>("clear"));
  if (clear != nullptr && clear != reinterpret_cast<char*>(-1)) std::fputs(clear, stdout);
  std::fflush(stdout);
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGQUIT, SIG_DFL);
}

bool NcursesConsole::big_enough() const { return LINES >= kRows && COLS >= kCols; }

void NcursesConsole::draw(const Screen& screen) {
  if (!big_enough()) {
    erase();
    curs_set(0);
    const std::vector<std::string> message = too_small_message(COLS, LINES);
    for (std::size_t i = 0; i < message.size(); ++i) mvaddstr(static_cast<int>(i), 0, message[i].c_str());
    refresh();
    return;
  }
  cchar_t row_cells[kCols];
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      const Cell cell = screen.cell(row, col);
      const int fg = cell.attr & 0x0F;
      const int bg = (cell.attr >> 4) & 0x07;
      attr_t attrs = A_NORMAL;
      short pair = 0;
      if (colours_) {
        pair = static_cast<short>(sixteen_colours_ ? 1 + bg * 16 + fg : 1 + bg * 8 + (fg & 7));
        if (!sixteen_colours_ && fg >= 8) attrs |= A_BOLD;
      } else {
        if (bg != 0) attrs |= A_REVERSE;
        if (fg >= 8) attrs |= A_BOLD;
      }
      wchar_t glyph[2] = {static_cast<wchar_t>(common::cp437_to_unicode(cell.ch)), L'\0'};
      if (!utf8_) {
        if (const cchar_t* line = line_drawing(cell.ch)) {
          attr_t line_attrs = 0;
          short line_pair = 0;
          getcchar(line, glyph, &line_attrs, &line_pair, nullptr);
          attrs |= line_attrs;
        } else {
          glyph[0] = nearest_ascii(cell.ch);
        }
      }
      setcchar(&row_cells[col - 1], glyph, attrs, pair, nullptr);
    }
    mvadd_wchnstr(row - 1, 0, row_cells, kCols);
  }
  if (screen.cursor_visible() && Screen::inside(screen.cursor_row(), screen.cursor_col())) {
    move(screen.cursor_row() - 1, screen.cursor_col() - 1);
    curs_set(1);
  } else {
    curs_set(0);
  }
  refresh();
}

void NcursesConsole::present(const Screen& screen) { draw(screen); }

std::optional<std::string> NcursesConsole::read_key(const Screen& screen, int timeout_ms) {
  timeout(timeout_ms);
  wint_t ch = 0;
  int kind = get_wch(&ch);
  if (kind == ERR) {
    // No key: the time is up, or the input has ended. At its end ncurses answers every read with ERR at
    // once, so waiting for a key would go round for ever; input that poll calls ready but that gives no
    // key, even when waited for, is the end.
    if (!input_waiting()) return std::nullopt;
    timeout(-1);
    errno = 0;
    kind = get_wch(&ch);
    // A read cut short by a signal is no end of the input: the key is waited for on the next call.
    if (kind == ERR && errno == EINTR) return std::nullopt;
    if (kind == ERR) leave();
  }
  if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
    clear();
    draw(screen);
    return std::nullopt;
  }
  // Keys typed while the terminal is too small to show the screen are not taken, but for the two that
  // its message offers to quit.
  if (!big_enough()) {
    if (kind == OK && (ch == L'q' || ch == L'Q' || ch == static_cast<wint_t>(key::escape))) leave();
    return std::nullopt;
  }
  if (kind == KEY_CODE_YES) {
    if (auto named = named_key(ch)) return pc_key(*named);
    // A key the PC had no code for (Shift-Up, Ctrl-Left...) is still a key: it gets the error beep.
    if (ch != static_cast<wint_t>(KEY_MOUSE)) return pc_key(NamedKey::unknown);
    return std::nullopt;
  }
  return pc_key_for_char(static_cast<char32_t>(ch));
}

std::string NcursesConsole::wait_key(const Screen& screen) {
  draw(screen);
  for (;;) {
    if (auto key = read_key(screen, -1)) return *key;
  }
}

std::optional<std::string> NcursesConsole::poll_key(const Screen& screen) {
  // A program polls while it works: its progress is shown now and then, not at every poll, which would
  // cost more than the work.
  const auto now = std::chrono::steady_clock::now();
  if (now - last_poll_draw_ >= std::chrono::milliseconds(50)) {
    draw(screen);
    last_poll_draw_ = now;
  }
  return read_key(screen, 0);
}

void NcursesConsole::pause(const Screen& screen, int milliseconds) {
  draw(screen);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || read_key(screen, static_cast<int>(left.count()))) return;
  }
}

void NcursesConsole::beep() { ::beep(); }

}  // namespace platform

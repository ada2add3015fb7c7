#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "testing/wait.h"

namespace testing_support {

// A shell in an 80 x 25 tmux pane of a tmux server of its own, for running the programs the way a person
// does: keys typed into the pane, the screen read back as text.
class TmuxPane {
 public:
  explicit TmuxPane(const std::filesystem::path& folder) {
    static int count = 0;
    socket_ = "krw-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
    tmux("-f /dev/null new-session -d -x 80 -y 25 -s e2e -c " + quote(folder.string()) +
         " \"env -i PATH=/usr/bin:/bin TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 PS1='$ ' sh\"");
    tmux("set-option -g status off");
  }
  ~TmuxPane() { tmux("kill-server"); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  // Types the text as it stands; `press` names a key tmux knows ("Enter", "Escape", "Up").
  void type(std::string_view text) { tmux("send-keys -t e2e -l " + quote(std::string(text))); }
  void press(std::string_view key) { tmux("send-keys -t e2e " + std::string(key)); }
  void resize(int columns, int rows) {
    tmux("resize-window -t e2e -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }
  // Types a command line and Enter.
  void run(std::string_view command) {
    type(command);
    press("Enter");
  }

  // The 25 rows of the pane as UTF-8 text, trailing blanks removed.
  std::vector<std::string> capture() const {
    std::vector<std::string> rows;
    std::FILE* p = ::popen(("tmux -u -L " + socket_ + " capture-pane -p -t e2e").c_str(), "r");
    if (p == nullptr) return rows;
    std::string all;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) all.append(buffer, n);
    ::pclose(p);
    for (std::size_t at = 0; at < all.size();) {
      const auto end = all.find('\n', at);
      rows.push_back(all.substr(at, end == std::string::npos ? std::string::npos : end - at));
      at = end == std::string::npos ? all.size() : end + 1;
    }
    return rows;
  }

  // A value tmux keeps of the pane, named in its format language ("#{keypad_flag}").
  std::string format(std::string_view variables) const {
    std::string out;
    std::FILE* p = ::popen(
        ("tmux -u -L " + socket_ + " display-message -p -t e2e " + quote(std::string(variables))).c_str(),
        "r");
    if (p == nullptr) return out;
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    ::pclose(p);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }

  std::string screen() const {
    std::string text;
    for (const auto& row : capture()) text += row + "\n";
    return text;
  }

  // Waits until the pane shows `text`; false after `seconds` without it.
  bool wait_for(std::string_view text, double seconds = 15) const {
    return wait_until([&] { return screen().find(text) != std::string::npos; }, seconds);
  }

 private:
  static std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  }
  void tmux(const std::string& args) const {
    const std::string command = "tmux -u -L " + socket_ + " " + args + " >/dev/null 2>&1";
    [[maybe_unused]] int rc = std::system(command.c_str());
  }

  std::string socket_;
};

}  // namespace testing_support

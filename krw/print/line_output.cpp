#include "krw/print/line_output.h"

#include <array>

#include "krw/ui/device_error.h"
#include "platform/files.h"
#include "platform/keys.h"

namespace krw::print {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kPageEject = "\f";
constexpr int kPageBottom = 18;

// For every byte, its entry in the translation table, or -1.
constexpr std::array<int, 256> source_entries() {
  std::array<int, 256> entries{};
  entries.fill(-1);
  for (std::size_t i = 0; i < kTranslationSource.size(); ++i) {
    entries[static_cast<unsigned char>(kTranslationSource[i])] = static_cast<int>(i);
  }
  return entries;
}
constexpr std::array<int, 256> kSourceEntry = source_entries();

// Writes the bytes (and a line end), offering to try again after a device error for as long as the
// person wants. Without a channel, trying again means trying to open the device again.
void guarded_write(Printer& p, std::string_view text, bool line_end) {
  if (p.cancel) return;
  std::string bytes(text);
  if (line_end) bytes += kCrLf;
  for (;;) {
    int code = 0;
    if (!p.channel) {
      auto opened =
          platform::open_output_channel(platform::path_for_writing(p.working_folder, p.settings.device));
      p.channel = std::move(opened.channel);
      code = opened.error;
    }
    if (p.channel) code = p.channel->write(bytes);
    if (code == 0) return;
    if (!ui::error_window(p.kit, code)) {
      p.cancel = true;
      return;
    }
  }
}

bool postscript(const Printer& p) { return p.settings.postscript != 0; }

// A number in a PostScript line: a blank before it unless it is negative.
std::string ps_number(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

void ps_line(Printer& p, std::string_view line) { guarded_write(p, line, true); }

void size_line(Printer& p) { ps_line(p, ps_number(p.font_size) + " scalefont setfont"); }

void position_line(Printer& p) { ps_line(p, "18 " + ps_number(p.y) + " moveto"); }

void send_postscript(Printer& p, std::string_view text, const std::string& out) {
  if (text == kPageEject) {
    ps_line(p, "showpage");
    page_setup(p);
  } else if (text == p.settings.bold_on) {
    ps_line(p, "/Courier-Bold findfont");
    size_line(p);
  } else if (text == p.settings.bold_off) {
    ps_line(p, "/DOSfont findfont");
    size_line(p);
  } else {
    if (p.y < kPageBottom) {
      ps_line(p, "showpage");
      page_setup(p);
    }
    if (p.line_start) position_line(p);
    ps_line(p, "(" + out + ") show");
    p.line_start = false;
  }
}

}  // namespace

std::string printable(const PrinterSettings& settings, std::string_view text) {
  const bool escape = settings.postscript != 0;
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code > 127) {
      const int entry = kSourceEntry[code];
      c = entry >= 0 && static_cast<std::size_t>(entry) < settings.translation.size()
              ? settings.translation[static_cast<std::size_t>(entry)]
              : ' ';
    }
    if (escape && (c == '(' || c == ')' || c == '\\')) out += '\\';
    out += c;
  }
  return out;
}

void send_line(Printer& p, std::string_view text, bool line_end) {
  if (p.cancel) return;
  const std::string out = printable(p.settings, text);
  if (!out.empty()) {
    if (postscript(p)) {
      send_postscript(p, text, out);
    } else {
      guarded_write(p, out, false);
    }
  }
  if (p.cancel) return;
  if (line_end) {
    if (postscript(p)) {
      p.y -= p.font_size;
      p.line_start = true;
    } else {
      guarded_write(p, "", true);
    }
  }
  if (auto key = p.kit.poll_key(); key && platform::is_escape(*key)) p.cancel = true;
}

void send_init(Printer& p) {
  if (p.channel) send_line(p, p.settings.init_string, false);
}

void page_setup(Printer& p) {
  if (!postscript(p)) return;
  ps_line(p, "/DOSfont findfont");
  size_line(p);
  p.y = p.page_top - p.font_size;
  if (p.page_top == kLandscapePageTop) ps_line(p, "-90.0 rotate -792 0 translate");
  position_line(p);
  p.line_start = true;
}

void paper_pause(Printer& p) {
  if (p.settings.single_sheet == 0) return;
  ui::ScreenKit& kit = p.kit;
  const ui::ColourSet& c = kit.colours();
  kit.open_window(9, 19, 15, 62, ui::Frame::single, c.dialog_fg, c.dialog_bg, false);
  kit.set_colour(c.highlight_fg, c.dialog_bg);
  kit.write_at(11, 21, "Position the paper for the next page ...");
  kit.write_at(13, 21, " ... and then press any key to continue");
  kit.error_beep();
  kit.wait_key();
  kit.close_window();
}

bool reverse_paper_pause(Printer& p) {
  ui::ScreenKit& kit = p.kit;
  const ui::ColourSet& c = kit.colours();
  kit.open_window(9, 24, 16, 54, ui::Frame::double_line, c.dialog_fg, c.dialog_bg, true);
  kit.show_prompt("@1027Right hand pages complete");
  kit.show_prompt("@1228Reverse paper and press@1429/[ANY KEY]/ to continue");
  kit.show_prompt("@1529/[ESC]/     to cancel");
  const std::string key = kit.wait_key();
  kit.close_window();
  return !platform::is_escape(key);
}

void start_job(Printer& p, std::string_view mode_command) {
  page_setup(p);
  send_line(p, mode_command, false);
}

void end_job(Printer& p) { send_line(p, p.settings.init_string, false); }

}  // namespace krw::print

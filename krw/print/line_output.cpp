#include "krw/print/line_output.h"

#include <array>

#include "krw/ui/device_error.h"
#include "krw/ui/notice.h"
#include "platform/files.h"
#include "platform/keys.h"

namespace krw::print {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kPageEject = "\f";
constexpr int kPageBottom = 18;
// What a control byte of a printed text (a name, a place, a title) prints as.
constexpr char kControlStandIn = '?';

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

void give_up(Printer& p) {
  p.cancel = true;
  p.device_given_up = true;
}

// Writes the bytes (and a line end), offering to try again after a device error for as long as the
// person wants. Without a channel, trying again means trying to open the device again; without a device
// name there is nothing to try, and the person is told where to set one.
void guarded_write(Printer& p, std::string_view text, bool line_end) {
  if (p.cancel) return;
  std::string bytes(text);
  if (line_end) bytes += kCrLf;
  for (;;) {
    int code = 0;
    if (!p.channel) {
      if (p.settings.device.empty()) {
        ui::show_notice(p.kit, kNoDeviceMessage);
        give_up(p);
        return;
      }
      auto opened =
          platform::open_output_channel(platform::path_for_writing(p.working_folder, p.settings.device));
      p.channel = std::move(opened.channel);
      code = opened.error;
    }
    if (p.channel) code = p.channel->write(bytes);
    if (code == 0) return;
    if (!ui::error_window(p.kit, code)) {
      give_up(p);
      return;
    }
  }
}

bool postscript(const Printer& p) { return p.settings.postscript != 0; }

// The printer control strings the person set: they are sent as they are. Reports send each as a piece of
// its own; any other text comes from the database or the reports themselves.
bool is_control_string(const PrinterSettings& s, std::string_view text) {
  for (const std::string* codes :
       {&s.init_string, &s.bold_on, &s.bold_off, &s.chart_mode_command, &s.wall_mode_command,
        &s.index_mode_command, &s.register_mode_command, &s.group_mode_command}) {
    if (!codes->empty() && text == *codes) return true;
  }
  return false;
}

// A text with its control bytes replaced: a name holding ESC, a line end or a form feed must neither send
// the printer a command nor break the page.
std::string with_stand_ins(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F) c = kControlStandIn;
  }
  return out;
}

// PostScript: the current page is ended when something was shown on it.
void end_page(Printer& p);

// A number in a PostScript line: a blank before it unless it is negative.
std::string ps_number(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

void ps_line(Printer& p, std::string_view line) { guarded_write(p, line, true); }

void size_line(Printer& p) { ps_line(p, ps_number(p.font_size) + " scalefont setfont"); }

void position_line(Printer& p) { ps_line(p, "18 " + ps_number(p.y) + " moveto"); }

void end_page(Printer& p) {
  if (!p.page_marked) return;
  ps_line(p, "showpage");
  if (!p.cancel) p.page_marked = false;
}

// A text printer's control codes (initialization, printer mode) have no place in PostScript, where they
// would be drawn as characters over the page: only the bold strings mean something there.
void send_postscript(Printer& p, std::string_view text, const std::string& out, bool control) {
  if (text == kPageEject) {
    page_setup(p);
  } else if (text == p.settings.bold_on) {
    ps_line(p, "/Courier-Bold findfont");
    size_line(p);
  } else if (text == p.settings.bold_off) {
    ps_line(p, "/DOSfont findfont");
    size_line(p);
  } else if (!control) {
    if (p.y < kPageBottom) page_setup(p);
    if (p.line_start) position_line(p);
    ps_line(p, "(" + out + ") show");
    p.line_start = false;
    if (!p.cancel) p.page_marked = true;
  }
}

// A control string of the person's: as it is to a text printer, nothing to a PostScript one.
void send_control(Printer& p, std::string_view codes) {
  if (!postscript(p) && !codes.empty()) guarded_write(p, codes, false);
}

void check_for_escape(Printer& p) {
  if (auto key = p.kit.poll_key(); key && platform::is_escape(*key)) p.cancel = true;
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
  const bool control = text == kPageEject || is_control_string(p.settings, text);
  const std::string out = control ? std::string(text) : printable(p.settings, with_stand_ins(text));
  if (!out.empty()) {
    if (postscript(p)) {
      send_postscript(p, text, out, control);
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
  check_for_escape(p);
}

void send_init(Printer& p) {
  if (!p.channel || p.cancel) return;
  send_control(p, p.settings.init_string);
  check_for_escape(p);
}

void page_setup(Printer& p) {
  if (!postscript(p)) return;
  // Every set-up begins a fresh page: what is on the current one is not written over.
  end_page(p);
  ps_line(p, "/DOSfont findfont");
  size_line(p);
  p.y = p.page_top - p.font_size;
  if (p.page_top == kLandscapePageTop) ps_line(p, "-90.0 rotate -792 0 translate");
  position_line(p);
  p.line_start = true;
}

void paper_pause(Printer& p) {
  // A job stopped by ESC or given up after a device error prints no further sheet.
  if (p.settings.single_sheet == 0 || p.cancel) return;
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
  p.device_given_up = false;
  page_setup(p);
  send_control(p, mode_command);
  check_for_escape(p);
}

void end_job(Printer& p) {
  // The job's end is written also when ESC stopped the job, so that the printer is left as the person set
  // it up and the last page is finished; a device the person gave up on is not tried again.
  if (p.device_given_up) return;
  const bool cancelled = p.cancel;
  p.cancel = false;
  if (postscript(p)) {
    end_page(p);
  } else {
    send_control(p, p.settings.init_string);
  }
  p.cancel = p.cancel || cancelled;
}

void end_output(Printer& p) {
  if (postscript(p) && !p.device_given_up) end_page(p);
}

}  // namespace krw::print

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "krw/printer_settings.h"
#include "krw/screen_kit.h"
#include "platform/clock.h"
#include "platform/output_channel.h"

namespace krw {

inline constexpr int kPortraitPageTop = 774;
inline constexpr int kLandscapePageTop = 594;

// The printing side of a run of krw: the settings, the output channel and the state of the job in
// progress. Owned by the run and passed to every report.
struct Printer {
  ScreenKit& kit;
  // Where prtopt.krw is kept and where a relative device name leads.
  std::filesystem::path working_folder;
  platform::Clock clock;
  PrinterSettings settings;
  // Empty while the device cannot be opened; each write then tries again.
  std::unique_ptr<platform::OutputChannel> channel;
  // Set by ESC during output or by giving up after a device error; while set, nothing is written.
  bool cancel = false;
  // Set by a report that wants the print menu to close when control comes back to it.
  bool close_request = false;
  // PostScript: the size of the current font, the top of the page and the position of the next line.
  int font_size = 12;
  int page_top = kPortraitPageTop;
  int y = 0;
  bool line_start = true;
  // The page range last asked for by the charts; 0 until one was typed.
  long chart_range_first = 0;
  long chart_range_last = 0;
};

// Closes the channel and opens `settings.device` (relative to the working folder) in its place. A device
// that cannot be opened is reported in a window and leaves no channel.
void open_output(Printer& p);

// The line output of every report: translates the characters above 127, writes them as they are to a
// text printer or as PostScript, ends the line when asked, and takes ESC from the keyboard as the wish to
// stop. Device errors go to the error window; giving up there sets the cancel flag.
void send_line(Printer& p, std::string_view text, bool line_end);
// The initialization string, sent once when the program starts (nothing without a channel: the person was
// told when it could not be opened).
void send_init(Printer& p);
// PostScript only: font and first line of a new page.
void page_setup(Printer& p);
// Single sheets only: waits until the person has put in the next sheet.
void paper_pause(Printer& p);
// Between the two passes of double-sided printing: true to go on with the second pass, false to stop.
bool reverse_paper_pause(Printer& p);
void start_job(Printer& p, std::string_view mode_command);
void end_job(Printer& p);

// The bytes that reach the printer for `text`: box characters through the translation table, other
// characters above 127 as blanks and, for PostScript, "(", ")" and "\" escaped.
std::string printable(const PrinterSettings& settings, std::string_view text);

}  // namespace krw

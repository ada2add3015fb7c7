#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "krw/print/printer_settings.h"
#include "krw/ui/screen_kit.h"
#include "platform/clock.h"
#include "platform/output_channel.h"

namespace krw::print {

inline constexpr int kPortraitPageTop = 774;
inline constexpr int kLandscapePageTop = 594;

// The printing side of a run of krw: the settings, the output channel and the state of the job in
// progress, shared by every report. State that belongs to one report is kept by that report.
struct Printer {
  ui::ScreenKit& kit;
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
  // Set with the cancel flag when the person gave up after a device error: the job's end is not written
  // to a device that failed. The next job clears it.
  bool device_given_up = false;
  // PostScript: the size of the current font, the top of the page and the position of the next line.
  int font_size = 12;
  int page_top = kPortraitPageTop;
  int y = 0;
  bool line_start = true;
  // PostScript: something has been shown on the current page, so it must be ended with "showpage"
  // before another begins (a page with nothing on it is never ended: that would be a blank sheet).
  bool page_marked = false;
};

// Closes the channel and opens `settings.device` (relative to the working folder) in its place. A device
// that cannot be opened, or no device name at all, is reported in a window and leaves no channel.
void open_output(Printer& p);

// What the person is told when the device name is empty: there is nothing to open, and where to set it.
inline constexpr std::string_view kNoDeviceMessage =
    "No printer output device is set.\nSet the Device (D) on the printer configuration screen: P, then C.";

}  // namespace krw::print

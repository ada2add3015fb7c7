#pragma once

#include <string>

#include "krw/browse/run_state.h"
#include "krw/print/printer.h"

namespace krw::wallchart {

// The page that the strips of the wall chart are printed on.
struct WallPage {
  // Lines printed on a page before it counts as full.
  int lines = 66;
  // A full page gets a page eject; otherwise the paper moves on to the next page by itself.
  bool eject_full_pages = false;
  // The width of a strip in characters.
  int chars_per_line = 80;
};

// A text printer prints as the settings say. A PostScript page holds only so many lines and characters
// at the current font size, on letter paper in the orientation of the page top with 18 points of margin
// around the text; the strips keep within it, so that the line output never starts a page of its own and
// nothing runs off the right edge. PostScript has no paper that moves on by itself: every full page is
// shown with its page eject.
WallPage wall_page(const print::Printer& p);

// What stands in the way of printing with these settings (a cell width under 11, no usable lines or
// characters per line), as the person is told it; empty when nothing does.
std::string unprintable_settings(const print::PrinterSettings& settings);

// Prints the wall chart of the run (run.chart, laid out as run.chart_type) on the printer in strips, with
// the connectors of krwlines.txt in the working folder, showing its progress by page and percent. ESC or
// giving up after a device error stops it after the current chart row; the printer's initialization
// string ends the job in any case. Settings that cannot be printed with and a line file that is missing
// or shorter than the chart are reported in a window, and then nothing is printed.
void print_wall_chart(browse::RunState& run);

}  // namespace krw::wallchart

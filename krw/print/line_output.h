#pragma once

#include <string>
#include <string_view>

#include "krw/print/printer.h"
#include "krw/print/printer_settings.h"

namespace krw::print {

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

}  // namespace krw::print

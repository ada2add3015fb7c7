#pragma once

#include <string>
#include <string_view>

#include "krw/print/printer.h"
#include "krw/print/printer_settings.h"

namespace krw::print {

// The line output of every report: translates the characters above 127, writes them as they are to a
// text printer or as PostScript, ends the line when asked, and takes ESC from the keyboard as the wish to
// stop. Device errors go to the error window; giving up there sets the cancel flag. A piece that is one of
// the printer control strings of the settings, or the page eject, is sent as it is; in any other text a
// control byte prints as "?", so that a name cannot send the printer commands or break the page.
void send_line(Printer& p, std::string_view text, bool line_end);
// The initialization string, sent once when the program starts (nothing without a channel: the person was
// told when it could not be opened; nothing to a PostScript printer, on which it would print as text).
void send_init(Printer& p);
// PostScript only: ends the current page if anything is on it, then font and first line of a new page.
void page_setup(Printer& p);
// Single sheets only: waits until the person has put in the next sheet. Nothing once the job is
// cancelled.
void paper_pause(Printer& p);
// Between the two passes of double-sided printing: true to go on with the second pass, false to stop.
bool reverse_paper_pause(Printer& p);
// A job begins on a fresh page, with its printer mode command (for a text printer).
void start_job(Printer& p, std::string_view mode_command);
// A job ends with the initialization string (text printer) or its last page finished (PostScript), also
// when ESC stopped it; the cancel flag stays as it was. Nothing after the person gave up on the device.
void end_job(Printer& p);
// When the run ends: a PostScript page still open is finished, so that nothing shown on it is lost.
void end_output(Printer& p);

// The bytes that reach the printer for `text`: box characters through the translation table, other
// characters above 127 as blanks and, for PostScript, "(", ")" and "\" escaped.
std::string printable(const PrinterSettings& settings, std::string_view text);

}  // namespace krw::print

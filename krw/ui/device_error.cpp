/*
 * Maps a device error code to its short text and shows it in a shadowed, double-framed dialog that
 * asks whether to try again. error_window opens the window, writes the code, the centred text and
 * the choice, then beeps and waits for one key. It closes the window before returning, so the
 * screen under the dialog comes back first.
 */
#include "krw/ui/device_error.h"

#include "common/number_text.h"
#include "platform/keys.h"

namespace krw::ui {

std::string_view device_error_text(int code) {
  switch (code) {
    case 24: return "Device timeout";
    case 25: return "Device fault";
    case 27: return "Out of paper";
    // Two codes share one text; any code not listed falls to the default text.
    case 52:
    case 64: return "Bad filename or number";
    case 57: return "Device I/O error";
    case 61: return "Disk full";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Disk is write protected";
    case 71: return "Disk not ready";
    case 72: return "Disk media error";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    default: return "Unexpected error";
  }
}

bool error_window(ScreenKit& kit, int code) {
  const ColourSet& c = kit.colours();
  kit.open_window(9, 27, 17, 53, Frame::double_line, c.dialog_fg, c.dialog_bg, true);
  kit.set_colour(c.dialog_fg, c.dialog_bg);
  kit.write_at(11, 36, "Error: " + common::right_aligned(code, 2));
  // The frame stands at columns 27 and 53, so the text is centred in 23 columns from column 29; a
  // longer text is cut to 23 characters.
  kit.write_at(12, 29, center_text(device_error_text(code), 23));
  kit.write_at(13, 31, "Press ");
  kit.set_colour(c.highlight_fg, c.dialog_bg);
  kit.write("[ESC] ");
  kit.set_colour(c.dialog_fg, c.dialog_bg);
  kit.write("to abort");
  kit.write_at(14, 32, "or any other key");
  kit.write_at(15, 35, "to continue");
  kit.error_beep();
  const std::string key = kit.wait_key();
  kit.close_window();
  // Any key but ESC counts as try again, including a special key.
  return !platform::is_escape(key);
}

}  // namespace krw::ui

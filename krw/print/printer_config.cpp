/*
 * Runs the printer configuration screen. It draws the settings, then reads keys and edits one
 * setting per key, in place in the shared settings, until ESC. Editing the device reopens the
 * output at once. The translation table has its own window, with one entry for each key from A to
 * ^. Changes stay in memory until S writes the settings file, and a failed write is shown in a
 * window.
 */
#include "krw/print/printer_config.h"

#include "common/number_text.h"
#include "krw/data/item_file.h"
#include "krw/print/line_output.h"
#include "krw/ui/code_list.h"
#include "krw/ui/notice.h"
#include "krw/ui/options_screen.h"
#include "platform/keys.h"

namespace krw::print {
namespace {

// Start column and width of the control-string lists shown on rows 19 to 21.
constexpr int kCodeCol = 16;
constexpr int kCodeWidth = 63;

// Entries fill a grid of five rows, two apart from row 14, and six columns, 13 apart. For example,
// entry 7 (key 'H') sits at row 14+2*2=18, column 3+13*1=16, and shows its key, the source
// character and the replacement code.
void show_translation_entry(ui::ScreenKit& kit, const PrinterSettings& s, int i) {
  const ui::ColourSet& c = kit.colours();
  const int row = 14 + 2 * (i % 5);
  const int col = 3 + 13 * (i / 5);
  kit.set_colour(c.highlight_fg, c.dialog_bg);
  kit.write_at(row, col, std::string(1, static_cast<char>('A' + i)));
  kit.set_colour(c.dialog_fg, c.dialog_bg);
  kit.write(" " + std::string(1, kTranslationSource[static_cast<std::size_t>(i)]) + " = " +
            common::right_aligned(static_cast<unsigned char>(s.translation[static_cast<std::size_t>(i)]), 3));
}

// The field starts six columns past the key letter, where the three-digit code of
// show_translation_entry begins. Values above 255 and the double quote beep and are asked for
// again, so the stored code always fits a byte.
void edit_translation_entry(ui::ScreenKit& kit, PrinterSettings& s, int i) {
  const ui::ColourSet& c = kit.colours();
  const int row = 14 + 2 * (i % 5);
  const int col = 9 + 13 * (i / 5);
  kit.show_prompt("@2409Cancel, Restore Old Value           ");
  const int old = static_cast<unsigned char>(s.translation[static_cast<std::size_t>(i)]);
  int code = 0;
  for (;;) {
    kit.set_colour(c.dialog_fg, c.dialog_bg);
    kit.write_at(row, col, std::string(ui::kNumberFieldWidth, ' '));
    kit.locate(row, col);
    // The old code is offered as the default.
    code = kit.read_number(old);
    // A double quote could not be kept in the settings file.
    if (code <= 255 && code != '"') break;
    kit.error_beep();
  }
  s.translation[static_cast<std::size_t>(i)] = static_cast<char>(code);
  kit.set_colour(c.dialog_fg, c.dialog_bg);
  kit.write_at(row, col, ui::number_field_text(code));
  kit.show_prompt("@2409Return To Printer Configuration Menu");
}

void translation_editor(ui::ScreenKit& kit, PrinterSettings& s) {
  ui::open_options_window(kit, 12, "Character Translation Table");
  kit.show_prompt("@2403/[ESC]/ Return To Printer Configuration Menu");
  for (int i = 0; i < static_cast<int>(kTranslationSize); ++i) show_translation_entry(kit, s, i);
  for (;;) {
    const std::string key = kit.wait_key_upper();
    if (platform::is_escape(key)) break;
    // 'A' to '^' are 30 consecutive characters, so key[0]-'A' gives entry 0 to 29.
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= '^') {
      edit_translation_entry(kit, s, key[0] - 'A');
    } else {
      kit.error_beep();
    }
  }
  kit.close_window();
}

void edit_device(Printer& p) {
  ui::ScreenKit& kit = p.kit;
  std::string& device = p.settings.device;
  // The prompt markup only places the cursor at the end of the shown name before editing.
  kit.show_prompt(ui::cursor_at(18, 16 + static_cast<int>(device.size())));
  std::string edited = kit.edit_text(device, kMaxDeviceLength);
  // A double quote could not be kept in the settings file: the name stays as it was.
  if (!data::can_be_item(edited)) {
    kit.error_beep();
    edited = device;
  }
  device = edited;
  // Blanks the whole field and returns the cursor to its start, so a shorter name leaves no tail
  // of the old one.
  kit.show_prompt("@1816" + std::string(kMaxDeviceLength, ' ') + "@1816");
  kit.write_at(18, 16, device);
  // Reopening at once makes the new device take effect, and reports an open failure now rather
  // than at the next job.
  open_output(p);
}

void draw_screen(ui::ScreenKit& kit, const PrinterSettings& s) {
  ui::open_options_window(kit, 16, "Printer Configuration");
  kit.show_prompt("@1703Commands");
  // The name is written as it is: a "/" in it is no prompt markup.
  kit.show_prompt("@1804/D/evice:     ");
  kit.write(s.device);
  kit.show_prompt("@1904/I/nitialize: ");
  ui::show_code_list(kit, 19, kCodeCol, kCodeWidth, s.init_string);
  kit.show_prompt(std::string("@2004/B/egin Bold: @2104/E/nd Bold  : @2204p/O/stscript: ") +
                  (s.postscript != 0 ? "Yes" : "No "));
  ui::show_code_list(kit, 20, kCodeCol, kCodeWidth, s.bold_on);
  ui::show_code_list(kit, 21, kCodeCol, kCodeWidth, s.bold_off);
  kit.show_prompt(std::string("@2303Other@2404/P/aper: ") +
                  (s.single_sheet != 0 ? "Single Sheet" : "Continuous"));
  kit.show_prompt("@2427/C/haracter trans@2446/S/ave config   /[ESC]/ Print Menu");
}

}  // namespace

void configure(Printer& p) {
  ui::ScreenKit& kit = p.kit;
  PrinterSettings& s = p.settings;
  draw_screen(kit, s);
  for (;;) {
    const std::string key = kit.wait_key_upper();
    if (platform::is_escape(key)) break;
    switch (key.size() == 1 ? key[0] : 0) {
      case 'D': edit_device(p); break;
      case 'I': ui::edit_code_list(kit, 19, kCodeCol, kCodeWidth, s.init_string); break;
      case 'B': ui::edit_code_list(kit, 20, kCodeCol, kCodeWidth, s.bold_on); break;
      case 'E': ui::edit_code_list(kit, 21, kCodeCol, kCodeWidth, s.bold_off); break;
      case 'O':
        // The toggle stores 0 or 1, while any non-zero value read from the file also counts as
        // set.
        s.postscript = s.postscript != 0 ? 0 : 1;
        // Only the value on screen is rewritten; the trailing blank of "No " covers the last
        // letter of "Yes".
        kit.show_prompt(s.postscript != 0 ? "@2216Yes" : "@2216No ");
        break;
      case 'P':
        s.single_sheet = s.single_sheet != 0 ? 0 : 1;
        // "Continuous" is padded to the 12 columns of "Single Sheet" so that no letters of the
        // longer text remain.
        kit.show_prompt(s.single_sheet != 0 ? "@2411Single Sheet" : "@2411Continuous  ");
        break;
      case 'C': translation_editor(kit, s); break;
      case 'S':
        // Saving shows nothing when it works; a failure must not pass for a saved file.
        if (auto error = save_settings(p.working_folder, s); !error.empty()) {
          ui::show_notice(kit, "The printer settings cannot be saved: " + error);
        }
        break;
      default: kit.error_beep();
    }
  }
  kit.close_window();
}

}  // namespace krw::print

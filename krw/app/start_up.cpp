#include "krw/app/start_up.h"

#include <optional>
#include <string>
#include <vector>

#include "common/database_state.h"
#include "common/file_io.h"
#include "common/link_check.h"
#include "common/name_entry.h"
#include "common/text_case.h"
#include "krw/app/command_loop.h"
#include "krw/app/session.h"
#include "krw/browse/family_page.h"
#include "krw/print/line_output.h"
#include "krw/print/printer_settings.h"
#include "krw/ui/notice.h"
#include "platform/files.h"
#include "platform/keys.h"

namespace krw::app {
namespace {

// The window that ends the program: its messages from row 6, the farewell texts, a key, a cleared screen.
// The window after the drive prompt is shorter and has its single message further right.
void terminate_with(ui::ScreenKit& kit, const std::vector<std::string>& messages, int bottom = 12,
                    int message_col = 23) {
  const ui::ColourSet& c = kit.colours();
  kit.open_window(5, 21, bottom, 60, ui::Frame::none, c.dialog_fg, c.dialog_bg, true);
  kit.set_colour(c.dialog_fg, c.dialog_bg);
  for (std::size_t i = 0; i < messages.size(); ++i) {
    kit.write_at(6 + static_cast<int>(i), message_col, messages[i]);
  }
  kit.write_at(bottom - 2, 22, "Program terminated -  Press any key to");
  kit.write_at(bottom - 1, 22, "                       return to DOS");
  kit.wait_key();
  kit.set_colour(c.page_fg, c.page_bg);
  kit.clear_screen();
  kit.present();
}

void show_title_screen(ui::ScreenKit& kit) {
  const ui::ColourSet& c = kit.colours();
  kit.set_colour(c.title_pattern_fg, c.title_bg);
  kit.clear_screen();
  for (int row = 1; row <= platform::kRows; ++row) kit.write_at(row, 1, std::string(platform::kCols, '\xBA'));

  kit.open_window(9, 5, 18, 76, ui::Frame::none, 15, c.title_bg, true);
  kit.set_colour(15, c.title_bg);
  kit.write_at(11, 6, ui::center_text("K R W", 70));
  kit.write_at(13, 6, ui::center_text("The Family Tree Browser", 70));
  kit.write_at(15, 6,
               ui::center_text("family pages, charts and reports from your GEDCOM family history", 70));
  kit.pause(1000);
  kit.move_window(0, 7);

  kit.open_window(14, 5, 23, 76, ui::Frame::none, c.title_text_fg, c.title_bg, true);
  kit.set_colour(c.title_text_fg, c.title_bg);
  kit.write_at(16, 6, ui::center_text("One couple to a page, with both sets of parents above them", 70));
  kit.write_at(17, 6, ui::center_text("and their children below.", 70));
  kit.write_at(19, 6, ui::center_text("The family database is read from INDIVGED.KRW and NAMES.KRW,", 70));
  kit.write_at(20, 6, ui::center_text("which gedscan and dbbuild make from a GEDCOM file.", 70));
}

// The window over the title screen for a database whose links are damaged.
std::string damaged_database_message(std::string_view first_problem) {
  return "The database in INDIVGED.KRW is damaged. The first problem found:\n" + std::string(first_problem) +
         "\n\nRun dbbuild again to build it anew. You may go on browsing, but what you see may be wrong.";
}

// What a folder holds of a database, its files found as the programs find them.
common::DatabaseState state_of(const std::filesystem::path& folder) {
  return common::database_state(
      common::database_files([&](std::string_view name) { return platform::find_file(folder, name); }));
}

// The database as read at start-up, and the first problem its links show (empty for a sound one).
struct OpenedDatabase {
  data::Database db;
  std::string first_problem;
};

// Finds and reads the two database files; on failure tells the person and returns nothing, leaving a
// cleared screen. A folder that holds an unfinished conversion says what to run.
std::optional<OpenedDatabase> open_database(ui::ScreenKit& kit, const Places& places) {
  const ui::ColourSet& c = kit.colours();
  std::filesystem::path folder = places.working_folder;
  common::DatabaseState state = state_of(folder);
  if (state == common::DatabaseState::none) {
    kit.open_window(4, 10, 10, 70, ui::Frame::none, c.dialog_fg, c.dialog_bg, true);
    kit.show_prompt(std::string("@0511The file INDIVGED.KRW cannot be found on disk ") +
                    platform::DriveMap::current_drive() + ":");
    kit.show_prompt(
        "@0459\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF@0559\xB3\xC4\xC4\xC4\xC4\xDB\xC4\xC4\xC4\xC4\xB3"
        "@0659\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
    kit.show_prompt("@0611Specify drive where this file may be found   ");
    kit.show_prompt("@1053/[ESC]/ exit to DOS");
    std::string key;
    for (;;) {
      key = kit.wait_key_upper();
      if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || key[0] == platform::key::escape)) break;
      kit.error_beep();
    }
    kit.close_window();
    if (key[0] == platform::key::escape) {
      kit.set_colour(c.page_fg, c.page_bg);
      kit.clear_screen();
      kit.present();
      return std::nullopt;
    }
    folder = places.drives.folder(key[0], places.working_folder);
    state = state_of(folder);
    if (state == common::DatabaseState::none) {
      terminate_with(kit, {"The file INDIVGED.KRW was not found"}, 10, 24);
      return std::nullopt;
    }
  }
  if (state != common::DatabaseState::ready) {
    const auto lines = common::database_state_message(state);
    terminate_with(kit, std::vector<std::string>(lines.begin(), lines.end()));
    return std::nullopt;
  }

  const std::string individuals_name = platform::first_match(folder, "indivged.krw");
  const std::string names_name = platform::first_match(folder, "names.krw");
  std::vector<std::string> missing;
  if (individuals_name.empty()) missing.emplace_back("The file INDIVGED.KRW was not found");
  if (names_name.empty()) missing.emplace_back("The file NAMES.KRW was not found");
  if (!missing.empty()) {
    terminate_with(kit, missing);
    return std::nullopt;
  }
  // Record and name numbers are 16-bit: a longer INDIVGED.KRW is not a database of this program, and
  // NAMES.KRW beyond the last entry a name number can reach is never read.
  constexpr std::size_t kLargestDatabase =
      common::kMaxRecords * common::kIndividualRecordSize + common::kIndividualRecordSize / 2;
  auto individuals = common::read_whole_file(folder / individuals_name, kLargestDatabase + 1);
  auto names = common::read_whole_file(folder / names_name, common::kMaxRecords * common::kNameEntrySize);
  if (!individuals) missing.emplace_back("The file INDIVGED.KRW cannot be read");
  if (!names) missing.emplace_back("The file NAMES.KRW cannot be read");
  if (individuals && individuals->size() > kLargestDatabase)
    missing.emplace_back("The file INDIVGED.KRW is too large");
  if (!missing.empty()) {
    terminate_with(kit, missing);
    return std::nullopt;
  }
  // The links are checked with the rules by which dbbuild's output is tested: a damaged file is shown all
  // the same (every read of it is checked), but the person is told not to trust it.
  const std::vector<std::string> problems = common::link_problems(*individuals);
  return OpenedDatabase{data::Database(std::move(*individuals), std::move(*names)),
                        problems.empty() ? std::string() : problems.front()};
}

}  // namespace

Options parse_command_line(std::string_view command_line) {
  const std::string upper = common::to_upper_cp437(command_line);
  Options options;
  options.monochrome = upper.find("/M") != std::string::npos;
  options.bios_scroll_off = upper.find("/BIOS") != std::string::npos;
  return options;
}

int run(const Options& options, platform::Console& console, const Places& places,
        const platform::Clock& clock) {
  platform::Screen screen;
  ui::ScreenKit kit(screen, console, options.monochrome ? ui::kMonochromeSet : ui::kColourSet,
                    options.bios_scroll_off);
  print::LoadedSettings loaded = print::load_settings(places.working_folder);
  if (!loaded.message.empty()) ui::show_notice(kit, loaded.message);
  print::Printer printer{kit, places.working_folder, clock, std::move(loaded.settings)};
  show_title_screen(kit);
  // Every run starts with continuous paper and the portrait page in the standard font size, whatever the
  // settings file holds.
  printer.settings.single_sheet = 0;
  printer.font_size = 12;
  printer.page_top = print::kPortraitPageTop;

  std::optional<OpenedDatabase> opened = open_database(kit, places);
  if (!opened) return 1;
  if (!opened->first_problem.empty()) ui::show_notice(kit, damaged_database_message(opened->first_problem));
  print::open_output(printer);
  Session session(kit, printer, std::move(opened->db), places.working_folder);
  browse::RunState& s = session.state;
  if (s.tables.last_page == 0) {
    // Without a couple there is no family page to show.
    terminate_with(kit, {"The file INDIVGED.KRW holds no family"});
    return 1;
  }

  kit.show_prompt("@2533/ Press any key /");
  kit.wait_key();
  kit.close_window();
  kit.close_window();
  kit.set_colour(7, 0);
  kit.clear_screen();

  browse::draw_page_frame(kit);
  s.current_page = 1;
  browse::draw_page(s, s.current_page, false);
  print::send_init(printer);
  command_loop(session);
  print::end_output(printer);
  return 0;
}

}  // namespace krw::app

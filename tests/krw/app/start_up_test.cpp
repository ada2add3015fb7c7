/*
 * Tests start-up by calling run() with a MemoryConsole that plays back typed keys and keeps one
 * screen per key read, so screens()[i] is what the i-th key answered. Places gives the current
 * folder and a drive map from B to a second temporary folder, and fixed_time keeps any time the
 * program reads the same on every run. Cases cover the command-line switches, the title screen and
 * first page, the drive prompt, the windows that end the program, notices that still let browsing
 * go on, and the printer's settings file and output. As the cases show, run returns 0 after Q
 * quits from a page and 1 when a window ends the program.
 */
#include "krw/app/start_up.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "common/database_state.h"
#include "krw/print/printer_settings.h"
#include "platform/memory_console.h"
#include "testing/family_builder.h"
#include "testing/files.h"
#include "testing/temp_folder.h"
#include "tests/krw/run_rig.h"

namespace krw::app {
namespace {

using testing::attribute;

// Each case gives a command line and the monochrome and BIOS-scroll flags it should set; a switch
// counts even inside other text, as in x/Mx, in either case, and /c sets neither flag.
TEST(CommandLine, SwitchesAnywhereInEitherCase) {
  const std::tuple<const char*, bool, bool> cases[] = {
      {"", false, false},    {"/c", false, false},   {"/c /m", true, false},    {"/mono", true, false},
      {"x/Mx", true, false}, {"/bios", false, true}, {"/C /BIOS", false, true},
  };
  for (const auto& [line, mono, bios] : cases) {
    // On a failure the streamed line tells which case it was.
    const Options o = parse_command_line(line);
    EXPECT_EQ(o.monochrome, mono) << line;
    EXPECT_EQ(o.bios_scroll_off, bios) << line;
  }
}

// The work folder is the current folder and the other folder stands for drive B:, so a test picks
// where the database is found by which folder it writes into.
class StartUp : public ::testing::Test {
 protected:
  // A couple with a child, written as lower-case file names to show the matching ignores case.
  void write_database(const std::filesystem::path& folder) {
    testing_support::FamilyBuilder f;
    const auto a = f.person("Abel /Ash/", 'M');
    const auto b = f.person("Bess /Birch/", 'F');
    const auto c = f.person("Cole /Ash/", 'M');
    // Abel and Bess marry with no marriage details and Cole as their only child; rank_index runs
    // before write, as it does in every test here.
    f.marry(a, b, {}, {c});
    f.rank_index();
    // write returns an empty string when it succeeds, so any message stops the test here.
    ASSERT_EQ(f.write(folder), "");
    std::filesystem::rename(folder / "INDIVGED.KRW", folder / "indivged.krw");
  }

  // Each call builds the same Places and fixed time, so tests differ only in their options and the
  // keys typed.
  int run_krw(const Options& options = {}) {
    return run(options, console, Places{work.path(), platform::DriveMap({{'B', other.path()}})},
               testing::fixed_time);
  }

  const std::vector<platform::Screen>& screens() const { return console.screens_at_keys(); }

  testing_support::TempFolder work;
  testing_support::TempFolder other;
  platform::MemoryConsole console;
};

// With "xQ", x answers the title's single pause and Q quits from page 1, so the first screen is
// the title and the second is page 1.
TEST_F(StartUp, TitleScreenThenPageOneThenQuit) {
  write_database(work.path());
  console.type("xQ");
  EXPECT_EQ(run_krw(), 0);
  EXPECT_EQ(console.pauses(), 1);
  const platform::Screen& title = screens()[0];
  // The title's frame reaches both corners of the screen, (1,1) and (24,80).
  EXPECT_EQ(title.cell(1, 1), (platform::Cell{0xBA, attribute(9, 1)}));
  EXPECT_EQ(title.cell(24, 80).ch, 0xBA);
  EXPECT_EQ(title.row_text(4, 6, 75).find("K R W") != std::string::npos, true);  // the banner moved up by 7
  EXPECT_EQ(title.cell(2, 40).attr, attribute(15, 1));
  EXPECT_EQ(title.cell(20, 40).attr, attribute(11, 1));
  EXPECT_EQ(title.cell(3, 3), (platform::Cell{' ', 0}));  // the shadow of the moved window
  EXPECT_EQ(title.row_text(25, 33, 47), " Press any key ");
  EXPECT_EQ(title.cell(25, 33).attr, attribute(11, 7));

  const platform::Screen& page = screens()[1];
  EXPECT_EQ(page.row_text(23, 35, 44), "Page     1");
  EXPECT_EQ(page.row_text(9, 14, 28), "     Abel      ");
  EXPECT_EQ(page.cell(1, 1), (platform::Cell{' ', attribute(11, 0)}));
  // Once the program has quit, the screen left shown is blank in attribute 0x07.
  EXPECT_EQ(console.shown().cell(12, 40), (platform::Cell{' ', 0x07}));
}

// /m selects the monochrome colours: an ordinary box is light grey on black and highlighted cells
// are reversed, black on light grey.
TEST_F(StartUp, MonochromeFromTheCommandLine) {
  write_database(work.path());
  console.type("xQ");
  EXPECT_EQ(run_krw(parse_command_line("/m")), 0);
  EXPECT_EQ(screens()[1].cell(9, 58).attr, attribute(7, 0));
  EXPECT_EQ(screens()[1].cell(9, 19).attr, attribute(0, 7));  // record 1 is the tree's start person
  EXPECT_EQ(screens()[1].cell(25, 2).attr, attribute(0, 7));
}

// The database is only on drive B:, so the drive prompt comes first; "1" is refused with a beep,
// "b" finds the file, x passes the title and Q quits, which makes screens()[3] page 1.
TEST_F(StartUp, DrivePromptFindsTheDatabaseOnAnotherDrive) {
  write_database(other.path());
  console.type("1bxQ");
  EXPECT_EQ(run_krw(), 0);
  const platform::Screen& prompt = screens()[0];
  // The prompt names C: as the drive that was searched.
  EXPECT_EQ(prompt.row_text(5, 11, 58), "The file INDIVGED.KRW cannot be found on disk C:");
  EXPECT_EQ(prompt.row_text(4, 59, 69), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(prompt.row_text(5, 59, 69), "\xB3\xC4\xC4\xC4\xC4\xDB\xC4\xC4\xC4\xC4\xB3");
  EXPECT_EQ(prompt.row_text(6, 11, 58), "Specify drive where this file may be found      ");
  EXPECT_EQ(prompt.row_text(10, 53, 69), "[ESC] exit to DOS");
  EXPECT_EQ(prompt.cell(5, 8), (platform::Cell{' ', 0}));
  EXPECT_EQ(console.beeps(), 1);  // the digit
  EXPECT_EQ(screens()[3].row_text(23, 35, 44), "Page     1");
}

// With no database anywhere, Esc at the drive prompt returns 1, skips the title and uses up the
// only key typed.
TEST_F(StartUp, EscAtTheDrivePromptEndsAtOnce) {
  console.type("\x1b");
  EXPECT_EQ(run_krw(), 1);
  // The screen left behind is blank in attribute(11,0), not the 0x07 shown after a normal quit.
  EXPECT_EQ(console.shown().cell(10, 10), (platform::Cell{' ', attribute(11, 0)}));
  EXPECT_EQ(console.keys_left(), 0u);
}

TEST_F(StartUp, TerminationWindowsNameTheMissingFiles) {
  console.type("dx");  // drive D: has no database
  EXPECT_EQ(run_krw(), 1);
  // screens()[1] is the window that answered x, after d had been typed at the drive prompt.
  const platform::Screen& gone = screens()[1];
  EXPECT_EQ(gone.row_text(6, 24, 58), "The file INDIVGED.KRW was not found");
  EXPECT_EQ(gone.row_text(8, 22, 59), "Program terminated -  Press any key to");
  EXPECT_EQ(gone.row_text(9, 22, 57), "                       return to DOS");
  EXPECT_EQ(gone.cell(6, 24).attr, attribute(1, 7));
}

// What the folder holds of a database names its state; a state krw cannot open is said in the message
// window with what to run, and the program ends. The drive a letter stands for is looked at the same way.
TEST_F(StartUp, AnUnfinishedConversionSaysWhatToRun) {
  // The message lines are copied into strings so each can be read by index and measured for the
  // columns it fills.
  const auto lines_of = [](common::DatabaseState state) {
    const auto message = common::database_state_message(state);
    return std::vector<std::string>(message.begin(), message.end());
  };
  // Each case lists the files to create with their contents and the state krw should report; an
  // empty INDIVGED.KRW counts as an unfinished dbbuild, while a non-empty one with NAMES.KRW
  // missing or empty needs gedscan again.
  const struct {
    const char* what;
    std::vector<std::pair<const char*, std::string>> files;
    common::DatabaseState state;
  } cases[] = {
      {"gedscan done, dbbuild not",
       {{"NAMES.KRW", "x"}, {"PEOPLE.KRW", "x"}, {"MARRIAGE.KRW", "x"}},
       common::DatabaseState::needs_dbbuild},
      {"an empty INDIVGED.KRW, as a dbbuild stopped at its start leaves it",
       {{"INDIVGED.KRW", ""}, {"NAMES.KRW", "x"}, {"PEOPLE.KRW", "x"}, {"MARRIAGE.KRW", "x"}},
       common::DatabaseState::needs_dbbuild},
      {"records without their names",
       {{"INDIVGED.KRW", std::string(109, '\0')}},
       common::DatabaseState::needs_gedscan},
      {"names emptied",
       {{"INDIVGED.KRW", std::string(109, '\0')}, {"NAMES.KRW", ""}},
       common::DatabaseState::needs_gedscan},
      {"some of gedscan's files",
       {{"NAMES.KRW", "x"}, {"MARRIAGE.KRW", "x"}},
       common::DatabaseState::needs_gedscan},
  };
  // Every case runs twice: once in the current folder, and once on drive B:, reached through the
  // drive prompt.
  for (const bool on_other_drive : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (on_other_drive ? ", on drive B:" : ""));
      // Fresh folders for each pass keep one case's files out of the next.
      testing_support::TempFolder here;
      testing_support::TempFolder drive_b;
      for (const auto& [name, bytes] : c.files) {
        testing_support::write_file((on_other_drive ? drive_b : here).path() / name, bytes);
      }
      platform::MemoryConsole keys;
      // On drive B: "b" answers the drive prompt; in both passes x answers the message window and
      // is the last key.
      keys.type(on_other_drive ? "bx" : "x");
      EXPECT_EQ(run({}, keys, Places{here.path(), platform::DriveMap({{'B', drive_b.path()}})},
                    testing::fixed_time),
                1);
      EXPECT_EQ(keys.keys_left(), 0u);
      const platform::Screen& window = keys.screens_at_keys().back();
      const std::vector<std::string> lines = lines_of(c.state);
      // Message line i is read from row 6 + i, starting at column 23, over exactly its own length;
      // a 10-character line, for example, takes columns 23 to 32.
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(window.row_text(6 + static_cast<int>(i), 23, 22 + static_cast<int>(lines[i].size())),
                  lines[i]);
      }
      EXPECT_EQ(window.row_text(10, 22, 59), "Program terminated -  Press any key to");
      EXPECT_EQ(window.row_text(11, 22, 57), "                       return to DOS");
      EXPECT_EQ(window.cell(6, 23).attr, attribute(1, 7));
    }
  }
}

// The links are checked at start-up: a damaged database is reported with its first problem, and the
// person may go on browsing it.
TEST_F(StartUp, ADamagedDatabaseIsReportedAndCanBeBrowsed) {
  // Each case breaks the built family in one way before it is written and gives the first problem
  // that start-up should report.
  const struct {
    const char* what;
    std::function<void(testing_support::FamilyBuilder&)> damage;
    const char* problem;
  } cases[] = {
      {"a one-sided couple", [](auto& f) { f.record(3).spouse = 1; },
       "record 3: its spouse 1 does not point back"},
      {"a link out of the file", [](auto& f) { f.record(2).father = 90; },
       "record 2: father 90 is outside the file"},
      {"every byte 0xFF",
       [](auto& f) {
         // Each record is replaced by one decoded from all-0xFF bytes; as the expected text shows,
         // this makes record 1's father -1.
         for (auto& r : f.records()) {
           const std::vector<std::uint8_t> ff(common::kIndividualRecordSize, 0xFF);
           r = common::decode_individual(std::span<const std::uint8_t, common::kIndividualRecordSize>(ff));
         }
       },
       "record 1: father -1 is outside the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder here;
    testing_support::FamilyBuilder f;
    const auto a = f.person("Abel /Ash/", 'M');
    const auto b = f.person("Bess /Birch/", 'F');
    const auto k = f.person("Cole /Ash/", 'M');
    f.marry(a, b, {}, {k});
    f.rank_index();
    c.damage(f);
    ASSERT_EQ(f.write(here.path()), "");
    platform::MemoryConsole keys;
    // The first x dismisses the damage notice and the second the title; Q quitting from a page
    // proves that browsing went on, and run returns 0.
    keys.type("xxQ");
    EXPECT_EQ(run({}, keys, Places{here.path(), {}}, testing::fixed_time), 0);
    const platform::Screen& notice = keys.screens_at_keys().at(0);
    // The notice is centred in the 66 columns from column 8 to column 73.
    EXPECT_EQ(notice.row_text(7, 8, 73),
              ui::center_text("The database in INDIVGED.KRW is damaged. The first problem found:", 66));
    EXPECT_EQ(notice.row_text(8, 8, 73), ui::center_text(c.problem, 66));
    EXPECT_NE(notice.row_text(10, 8, 73).find("Run dbbuild again"), std::string::npos);
    EXPECT_EQ(keys.screens_at_keys().at(1).row_text(25, 33, 47), " Press any key ");
    EXPECT_EQ(keys.screens_at_keys().at(2).row_text(23, 35, 39), "Page ");
  }

  // A sound database opens without a word.
  write_database(work.path());
  console.type("xQ");
  EXPECT_EQ(run_krw(), 0);
  EXPECT_EQ(screens().at(0).row_text(25, 33, 47), " Press any key ");
}

// A lone person has no marriage, so there is no page; the window ends the run and x answers it.
TEST_F(StartUp, ADatabaseWithoutACoupleSaysSo) {
  testing_support::FamilyBuilder single;
  single.person("Solo /One/", 'M');
  single.rank_index();
  ASSERT_EQ(single.write(work.path()), "");
  console.type("x");
  EXPECT_EQ(run_krw(), 1);
  EXPECT_EQ(screens().back().row_text(6, 23, 59), "The file INDIVGED.KRW holds no family");
}

// A NAMES.KRW with some text sits beside the records file, whose size is set to the largest size
// that is accepted and to one byte more.
TEST_F(StartUp, AFileLongerThanRecordNumbersReachIsRefused) {
  testing_support::write_file(work.path() / "INDIVGED.KRW", "");
  testing_support::write_file(work.path() / "NAMES.KRW", "Name");
  const std::size_t largest = 32767 * 109 + 54;
  for (const auto& [size, refused] : {std::pair{largest, false}, std::pair{largest + 1, true}}) {
    // Shrinking to 0 before growing leaves the file all zero bytes at the new size, whatever the
    // previous pass wrote.
    std::filesystem::resize_file(work.path() / "INDIVGED.KRW", 0);
    std::filesystem::resize_file(work.path() / "INDIVGED.KRW", size);
    // A file of blank records that is not refused is reported as damaged before it shows no family.
    console.type(refused ? "x" : "xx");
    EXPECT_EQ(run_krw(), 1);
    // The "too large" line must appear for the refused size and must not appear for the accepted
    // one.
    EXPECT_EQ(screens().back().row_text(6, 23, 56) == "The file INDIVGED.KRW is too large", refused) << size;
  }
}

using testing_support::read_file;

// The saved settings carry an initialization string, and the output file prn already holds an
// earlier job that ends in a form feed.
TEST_F(StartUp, PrinterSettingsOutputAndInitializationString) {
  write_database(work.path());
  print::PrinterSettings saved;
  saved.single_sheet = 1;  // every run starts with continuous paper all the same
  saved.init_string = "<init>";
  const std::string file = print::format_settings(saved);
  std::ofstream(work.path() / "prtopt.krw", std::ios::binary) << file;
  std::ofstream(work.path() / "prn", std::ios::binary) << "an earlier job\f";
  // The title page of "last wall chart" would wait for a new sheet after it if single sheets were set.
  console.type("xPTW\x1BQ");
  EXPECT_EQ(run_krw(), 0);
  EXPECT_EQ(console.keys_left(), 0u);
  const std::string printed = read_file(work.path() / "prn");
  EXPECT_TRUE(printed.starts_with("an earlier job\f<init>\x12\r\n")) << printed;  // kept, then added to
  // The run's output ends with a form feed followed by the initialization string once more.
  EXPECT_TRUE(
      printed.ends_with("03-05-2024\x1B"
                        "F\r\n\f<init>"))
      << printed;
  // The settings file is left exactly as it was written.
  EXPECT_EQ(read_file(work.path() / "prtopt.krw"), file);
}

// A malformed settings file is named in a notice, kept unchanged, and replaced for this run by the
// defaults.
TEST_F(StartUp, ADamagedSettingsFileIsReportedAndKept) {
  write_database(work.path());
  std::ofstream(work.path() / "prtopt.krw", std::ios::binary) << "\"\x1B@\",oops\r\n";
  console.type("xxQ");
  EXPECT_EQ(run_krw(), 0);
  // The notice runs over rows 7 and 8, so both rows are joined before the search.
  const std::string notice = screens()[0].row_text(7, 8, 73) + screens()[0].row_text(8, 8, 73);
  EXPECT_NE(notice.find("The printer settings in prtopt.krw are damaged (line 1, item 3:"), std::string::npos)
      << notice;
  EXPECT_EQ(read_file(work.path() / "prtopt.krw"), "\"\x1B@\",oops\r\n");
  EXPECT_EQ(read_file(work.path() / "prn"), "\x1B@");  // the defaults are in use
}

// A device path that cannot be opened is reported with its name and the error, and the title
// follows once the notice is dismissed.
TEST_F(StartUp, AnOutputThatCannotBeOpenedIsReportedAndNothingIsSent) {
  write_database(work.path());
  print::PrinterSettings settings;
  settings.device = "no/such/prn";
  std::ofstream(work.path() / "prtopt.krw", std::ios::binary) << print::format_settings(settings);
  console.type("xxQ");
  EXPECT_EQ(run_krw(), 0);
  EXPECT_EQ(screens()[0].row_text(8, 8, 73), ui::center_text("no/such/prn", 66));
  EXPECT_EQ(screens()[0].row_text(9, 8, 73), ui::center_text("Error 76: Path not found", 66));
  EXPECT_EQ(screens()[1].row_text(25, 33, 47), " Press any key ");
}

}  // namespace
}  // namespace krw::app

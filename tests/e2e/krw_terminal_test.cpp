// krw in a real terminal: an 80 x 25 tmux pane running a shell, as a person would use it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "testing/background_process.h"
#include "testing/family_builder.h"
#include "testing/temp_folder.h"
#include "testing/tmux_pane.h"
#include "testing/wait.h"

namespace {

using testing_support::TempFolder;
using testing_support::TmuxPane;

const std::string kKrw = std::string(KRW_BIN_DIR) + "/krw";

void write_family(const std::filesystem::path& folder) {
  testing_support::FamilyBuilder f;
  const auto adam = f.person("Adam /Fern/", 'M', {.birth = 18400101, .birth_place = "Leeds, Yorkshire"});
  const auto bea = f.person("Bea /Gale/", 'F', {.birth = 18420202});
  const auto carl = f.person("Carl /Fern/", 'M', {.birth = 18650303});
  // Bytes of names are code page 437 glyphs on the screen, control codes included.
  const auto dina = f.person("Dina\x1b[2J /M\x81ller/", 'F');
  const auto emil = f.person("Emil /Fern/", 'M');
  f.marry(adam, bea, {18640404, "Leeds"}, {carl});
  f.marry(carl, dina, {}, {emil});
  f.rank_index();
  ASSERT_EQ(f.write(folder), "");
}

// The terminal is usable again: the line discipline echoes and edits lines.
void expect_sane_terminal(TmuxPane& pane) {
  // The quotes keep the command line itself from showing the marker that the output ends with.
  pane.run("stty -a | tr ' ' '\\n' | grep -xE -- '-?(icanon|echo)' | tr '\\n' ' '; echo =DO''NE");
  ASSERT_TRUE(pane.wait_for("=DONE")) << pane.screen();
  const std::string screen = pane.screen();
  EXPECT_NE(screen.find("icanon echo =DONE"), std::string::npos) << screen;
}

std::string row(const std::vector<std::string>& rows, int n) {
  return n - 1 < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(n - 1)] : std::string();
}

TEST(KrwInTerminal, TitlePagesDetailsAndQuit) {
  TempFolder folder;
  write_family(folder.path());
  TmuxPane pane(folder.path());
  pane.run(kKrw + "; echo EXIT=$?");
  ASSERT_TRUE(pane.wait_for(" Press any key ")) << pane.screen();
  auto rows = pane.capture();
  EXPECT_NE(pane.screen().find("K R W"), std::string::npos);
  EXPECT_EQ(row(rows, 1).substr(0, 9), "\u2551\u2551\u2551");  // the pattern of the title screen

  pane.type("x");
  ASSERT_TRUE(pane.wait_for("Page     1")) << pane.screen();
  rows = pane.capture();
  EXPECT_EQ(row(rows, 1),
            "   \u250C\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
            "\u2500\u2500\u2500\u2510 \u250C\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
            "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2510    \u250C\u2500\u2500\u2500\u2500"
            "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2510 \u250C"
            "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
            "\u2500\u2500\u2510");
  EXPECT_NE(row(rows, 9).find("\u2551       Adam        \u2551"), std::string::npos) << pane.screen();
  EXPECT_NE(row(rows, 12).find("Born:  1 Jan 1840"), std::string::npos);
  EXPECT_NE(row(rows, 17).find(" 1 Carl FERN"), std::string::npos);
  EXPECT_EQ(row(rows, 25), " Details  Jump  Nextpg  Tree  Print  Gedcom  Child  Quit");

  pane.type("n");
  ASSERT_TRUE(pane.wait_for("Page     2")) << pane.screen();
  EXPECT_NE(pane.screen().find("{    1}"), std::string::npos);  // the husband's parents' page
  EXPECT_NE(pane.screen().find("Dina\u2190[2J"), std::string::npos) << pane.screen();
  EXPECT_NE(pane.screen().find("M\u00DCLLER"), std::string::npos) << pane.screen();

  // Too small a terminal gets a message until it is big enough again.
  pane.resize(70, 20);
  ASSERT_TRUE(pane.wait_for("This terminal is 70 columns by 20 rows.")) << pane.screen();
  pane.type("j");  // keys are not taken meanwhile
  pane.resize(80, 25);
  ASSERT_TRUE(pane.wait_for("Page     2")) << pane.screen();
  EXPECT_EQ(pane.screen().find("JUMP"), std::string::npos);
  pane.type("j1");
  pane.press("Enter");
  ASSERT_TRUE(pane.wait_for("Page     1")) << pane.screen();
  pane.type("d");
  ASSERT_TRUE(pane.wait_for("Press any key to continue")) << pane.screen();
  EXPECT_NE(pane.screen().find("Born:        1 Jan 1840   Leeds, Yorkshire"), std::string::npos)
      << pane.screen();
  pane.type("x");
  ASSERT_TRUE(pane.wait_for("Quit")) << pane.screen();
  pane.press("Escape");  // ESC is no command: a beep, and nothing else happens
  pane.type("q");
  ASSERT_TRUE(pane.wait_for("EXIT=0")) << pane.screen();
  rows = pane.capture();
  EXPECT_EQ(row(rows, 1), "EXIT=0");  // a cleared screen: nothing of the page is left
  EXPECT_EQ(pane.screen().find("\u2500"), std::string::npos);
  expect_sane_terminal(pane);
}

// The README's main job: the example family converted by gedscan and dbbuild and opened in krw.
TEST(KrwInTerminal, TheMainJobOpensTheExampleFamily) {
  TempFolder work;
  TmuxPane pane(work.path());
  pane.run("KRW_BIN=" + std::string(KRW_BIN_DIR) + " KRW_WORK=" + work.path().string() + " " +
           KRW_SOURCE_DIR + "/scripts/run-example; echo EXIT=$?");
  ASSERT_TRUE(pane.wait_for(" Press any key ", 60)) << pane.screen();
  pane.type("x");
  ASSERT_TRUE(pane.wait_for("Page     1")) << pane.screen();
  EXPECT_NE(pane.screen().find("THORNBURY"), std::string::npos) << pane.screen();
  pane.type("q");
  ASSERT_TRUE(pane.wait_for("EXIT=0")) << pane.screen();
  EXPECT_TRUE(std::filesystem::exists(work.path() / "family" / "INDIVGED.KRW"));
  EXPECT_TRUE(std::filesystem::exists(work.path() / "family" / "OUTPUT.LST"));
}

TEST(KrwInTerminal, TheTerminalComesBackOnEveryOtherWayOut) {
  {
    TempFolder empty;
    TmuxPane pane(empty.path());
    pane.run(kKrw + "; echo EXIT=$?");
    ASSERT_TRUE(pane.wait_for("K R W")) << pane.screen();
    pane.type("q");  // pressed during the title: it ends the wait and answers no question yet to come
    ASSERT_TRUE(pane.wait_for("exit to DOS")) << pane.screen();
    EXPECT_NE(pane.screen().find("The file INDIVGED.KRW cannot be found on disk C:"), std::string::npos);
    pane.type("q");  // drive Q: has no database either
    ASSERT_TRUE(pane.wait_for("return to DOS")) << pane.screen();
    EXPECT_NE(pane.screen().find("The file INDIVGED.KRW was not found"), std::string::npos);
    pane.type("x");
    ASSERT_TRUE(pane.wait_for("EXIT=1")) << pane.screen();
    expect_sane_terminal(pane);

    pane.run("clear; " + kKrw + "; echo EXIT=$?");
    ASSERT_TRUE(pane.wait_for("exit to DOS")) << pane.screen();
    pane.press("Escape");
    ASSERT_TRUE(pane.wait_for("EXIT=1")) << pane.screen();
    expect_sane_terminal(pane);
  }
  // A signal ends the program with the signal's status, after the terminal has been given back.
  for (const auto& [signal, status] : {std::pair{"TERM", "EXIT=143"}, std::pair{"HUP", "EXIT=129"}}) {
    TempFolder folder;
    write_family(folder.path());
    TmuxPane pane(folder.path());
    pane.run("sh -c 'echo $$ > krw.pid; exec " + kKrw + "'; echo EXIT=$?");
    ASSERT_TRUE(pane.wait_for(" Press any key ")) << pane.screen();
    pane.type("\x03");  // Ctrl-C does not stop the program
    ASSERT_TRUE(pane.wait_for("Page     1")) << pane.screen();
    // krw turns the keypad to its application mode, in which the arrows send other codes.
    EXPECT_EQ(pane.format("#{keypad_cursor_flag}#{keypad_flag}"), "11");
    ASSERT_EQ(
        std::system(("kill -" + std::string(signal) + " $(cat " + (folder.path() / "krw.pid").string() + ")")
                        .c_str()),
        0);
    ASSERT_TRUE(pane.wait_for(status)) << signal << "\n" << pane.screen();
    EXPECT_EQ(pane.format("#{keypad_cursor_flag}#{keypad_flag}"), "00") << signal;
    EXPECT_EQ(pane.format("#{alternate_on}"), "0") << signal;
    expect_sane_terminal(pane);
  }
}

// A terminal smaller than the screen: the message fits it and offers Q and ESC, which end the program
// with the terminal given back.
TEST(KrwInTerminal, QOrEscInATerminalTooSmallEndTheProgram) {
  for (const auto& [columns, rows, key] : {std::tuple{70, 24, "q"}, std::tuple{20, 8, "Escape"}}) {
    SCOPED_TRACE(key);
    TempFolder folder;
    write_family(folder.path());
    TmuxPane pane(folder.path());
    pane.run(kKrw + "; echo EXIT=$?");
    ASSERT_TRUE(pane.wait_for(" Press any key ")) << pane.screen();
    pane.resize(columns, rows);
    ASSERT_TRUE(pane.wait_for("quit.")) << pane.screen();
    std::string message;
    for (const std::string& line : pane.capture()) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << line;
      if (!line.empty()) message += (message.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(message, "This terminal is " + std::to_string(columns) + " columns by " + std::to_string(rows) +
                           " rows. Make it at least 80 by 25 to go on, or press Q or ESC to quit.");
    pane.type("j");  // any other key is not taken
    if (std::string(key) == "q") {
      pane.type("q");
    } else {
      pane.press("Escape");
    }
    ASSERT_TRUE(pane.wait_for("EXIT=0")) << pane.screen();
    EXPECT_EQ(pane.format("#{keypad_cursor_flag}#{keypad_flag}#{alternate_on}"), "000");
    pane.resize(80, 25);
    expect_sane_terminal(pane);
  }
}

// Input at its end (krw < /dev/null) ends the program as Q does, at once.
TEST(KrwInTerminal, InputAtItsEndEndsTheProgram) {
  TempFolder folder;
  write_family(folder.path());
  TmuxPane pane(folder.path());
  pane.run(kKrw + " < /dev/null; echo EXIT=$?");
  ASSERT_TRUE(pane.wait_for("EXIT=0", 10)) << pane.screen();
  EXPECT_EQ(pane.capture().front(), "EXIT=0");  // a cleared screen
  EXPECT_EQ(pane.format("#{keypad_cursor_flag}#{keypad_flag}#{alternate_on}"), "000");
  expect_sane_terminal(pane);

  EXPECT_FALSE(std::filesystem::exists(folder.path() / "prn"));  // it ended in the title, before page 1

  // Keys up to the end of the input are taken as typed: the first ends the title's pause, the second
  // leads to page 1 (which sends the printer its initialization string), and there the input ends.
  pane.run("clear; printf 'xn' | " + kKrw + "; echo EXIT=$?");
  ASSERT_TRUE(pane.wait_for("EXIT=0", 10)) << pane.screen();
  EXPECT_EQ(testing_support::read_file(folder.path() / "prn"), "\x1B@");
  expect_sane_terminal(pane);
}

// A terminal that cannot place the cursor cannot show the screen: krw says which terminals can.
TEST(KrwInTerminal, ADumbTerminalIsRefused) {
  TempFolder folder;
  write_family(folder.path());
  TmuxPane pane(folder.path());
  pane.run("TERM=dumb " + kKrw + "; echo EXIT=$?");
  ASSERT_TRUE(pane.wait_for("EXIT=1")) << pane.screen();
  const std::string screen = pane.screen();
  EXPECT_NE(screen.find("needs a terminal that can place the cursor, and this one (TERM=dumb) cannot"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("xterm-256color, linux, tmux-256color or screen-256color"), std::string::npos)
      << screen;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "prn"));  // it never started
  expect_sane_terminal(pane);
}

using testing_support::read_file;

// Starts krw in the pane and waits for page 1.
void start_krw(TmuxPane& pane) {
  pane.run(kKrw + "; echo EXIT=$?");
  ASSERT_TRUE(pane.wait_for(" Press any key ")) << pane.screen();
  pane.type("x");
  ASSERT_TRUE(pane.wait_for("Page     1")) << pane.screen();
}

TEST(KrwInTerminal, PrintsThisChartAndTheIndexFromTheMenus) {
  TempFolder folder;
  write_family(folder.path());
  TmuxPane pane(folder.path());
  start_krw(pane);
  pane.type("p");
  ASSERT_TRUE(pane.wait_for("Three gen or")) << pane.screen();
  pane.type("t");
  ASSERT_TRUE(pane.wait_for("Three Generation Chart Printing Options")) << pane.screen();
  pane.type("t");
  // The chart prints and the options screen comes back as it was: the job's end in the print file says
  // when it is done, and only then is a key not taken for the wish to stop it.
  ASSERT_TRUE(testing_support::wait_until([&] {
    return read_file(folder.path() / "prn").ends_with("\f\x1B@");
  })) << pane.screen();
  pane.type("i");
  ASSERT_TRUE(pane.wait_for("Index Printing Options")) << pane.screen();
  pane.type("i");
  ASSERT_TRUE(pane.wait_for("Three Generation Chart Printing Options")) << pane.screen();
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Three gen or")) << pane.screen();
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Quit")) << pane.screen();
  pane.type("q");
  ASSERT_TRUE(pane.wait_for("EXIT=0")) << pane.screen();

  const std::string printed = read_file(folder.path() / "prn");
  // The initialization string at start-up, the chart of page 1 and the index, each job framed by its
  // printer mode command and the initialization string.
  EXPECT_TRUE(printed.starts_with("\x1B@\x12 \r\n")) << printed;
  EXPECT_NE(printed.find("\xBA       Adam        \xBA"), std::string::npos);
  EXPECT_NE(printed.find("\xB3  1 Carl FERN "), std::string::npos);
  EXPECT_NE(printed.find(std::string(37, ' ') + "Page     1"), std::string::npos);
  EXPECT_NE(printed.find("\f\x1B@\x0F\r\n"), std::string::npos);  // the chart's end, the index's start
  EXPECT_NE(printed.find(std::string(16, ' ') + "INDEX\r\n"), std::string::npos);
  EXPECT_NE(printed.find(std::string(16, ' ') + "\x1B"
                                                "EFERN\x1B"
                                                "F \xC4\xC4"),
            std::string::npos);
  EXPECT_NE(printed.find(std::string(17, ' ') + "Adam \xFA"), std::string::npos);
  EXPECT_TRUE(printed.ends_with(std::string(45, ' ') + "I1\f\x1B@")) << printed;
  expect_sane_terminal(pane);
}

TEST(KrwInTerminal, APrintJobToAFullDiskRetriesOrAbortsAndADeviceComesBack) {
  TempFolder folder;
  write_family(folder.path());
  ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
  TmuxPane pane(folder.path());
  start_krw(pane);

  // The printer configuration: the device becomes /dev/full.
  pane.type("pc");
  ASSERT_TRUE(pane.wait_for("Printer Configuration")) << pane.screen();
  pane.type("d");
  pane.press("BSpace");
  pane.press("BSpace");
  pane.press("BSpace");
  pane.type("/dev/full");
  pane.press("Enter");
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Three gen or")) << pane.screen();
  pane.type("tt");
  ASSERT_TRUE(pane.wait_for("Error: 61")) << pane.screen();
  EXPECT_NE(pane.screen().find("Disk full"), std::string::npos);
  EXPECT_NE(pane.screen().find("[ESC] to abort"), std::string::npos);
  pane.type("x");  // try again: the disk is still full
  ASSERT_TRUE(pane.wait_for("Error: 61")) << pane.screen();
  pane.press("Escape");  // give up: the job stops and the options come back
  ASSERT_TRUE(pane.wait_for("Three Generation Chart Printing Options")) << pane.screen();
  EXPECT_EQ(pane.screen().find("Error: 61"), std::string::npos);

  // A device that nobody reads cannot be opened; once it has a reader, trying again prints.
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Three gen or")) << pane.screen();
  pane.type("cd");
  for (int i = 0; i < 9; ++i) pane.press("BSpace");
  pane.type("fifo");
  pane.press("Enter");
  ASSERT_TRUE(pane.wait_for("Error 68: Device unavailable")) << pane.screen();
  pane.type("x");
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Three gen or")) << pane.screen();
  pane.type("tt");
  ASSERT_TRUE(pane.wait_for("Error: 68")) << pane.screen();
  const auto received = folder.path() / "received";
  testing_support::BackgroundProcess reader("cat '" + (folder.path() / "fifo").string() + "' > '" +
                                            received.string() + "'");
  ASSERT_TRUE(reader.started());
  // Try again until the reader is there (each failed try shows the window anew).
  bool printed_all = false;
  for (int i = 0; i < 10 && !printed_all; ++i) {
    pane.type("x");
    printed_all = pane.wait_for("Three Generation Chart Printing Options", 1);
  }
  ASSERT_TRUE(printed_all) << pane.screen();
  pane.press("Escape");
  pane.press("Escape");
  pane.type("q");
  ASSERT_TRUE(pane.wait_for("EXIT=0")) << pane.screen();
  // The reader has everything once krw has closed the device.
  testing_support::wait_until([&] { return read_file(received).ends_with("\f\x1B@"); }, 5);
  const std::string printed = read_file(received);
  EXPECT_TRUE(printed.starts_with("\x12 \r\n")) << printed;
  EXPECT_TRUE(printed.ends_with(std::string(37, ' ') + "Page     1" + std::string(33, ' ') + "\r\n\f\x1B@"))
      << printed;
  expect_sane_terminal(pane);
}

}  // namespace

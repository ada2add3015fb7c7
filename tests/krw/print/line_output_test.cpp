#include "krw/print/line_output.h"

#include <gtest/gtest.h>

#include "krw/ui/device_error.h"
#include "tests/krw/print_rig.h"
#include "tests/krw/printer_rig.h"

namespace krw::print {
namespace {

using testing::attribute;
using testing::printed_lines;

struct Output : testing::PrinterRig {
  Printer& p() { return *printer; }
  PrinterSettings& settings() { return printer->settings; }
};

TEST(LineOutput, BoxCharactersGoThroughTheTableOtherHighBytesBecomeBlanks) {
  Output rig;
  send_line(rig.p(), "\xDA\xC4 Ren\x82 (x)\\", true);
  rig.settings().translation[0] = '+';  // entry "A", the top left corner
  send_line(rig.p(), "\xDA\xC4", false);
  EXPECT_EQ(rig.printed(), "\xDA\xC4 Ren  (x)\\\r\n+\xC4");

  rig.settings().postscript = 1;
  EXPECT_EQ(printable(rig.settings(), "\xDA\xC4 Ren\x82 (x)\\"), "+\xC4 Ren  \\(x\\)\\\\");
}

// A name, place or title from a GEDCOM file may hold control bytes: they print as "?", so that they can
// neither send the printer a command nor break the page. The control strings the person set, sent as
// pieces of their own, and the page eject go out as they are, untranslated.
TEST(LineOutput, ControlBytesOfTextsPrintAsStandInsControlStringsAsTheyAre) {
  const std::pair<std::string, std::string> texts[] = {
      {"Dina\x1B[2J /M\x81ller/", "Dina?[2J /M ller/"},
      {"Leeds\r\nYork\fshire", "Leeds??York?shire"},
      {std::string("a\0b\tc\x7F", 6), "a?b?c?"},
      {"\x1B@x", "?@x"},  // the initialization string within a text is text
  };
  for (const auto& [text, shown] : texts) {
    Output rig;
    send_line(rig.p(), text, true);
    EXPECT_EQ(rig.printed(), shown + "\r\n") << text;

    Output ps;
    ps.settings().postscript = 1;
    page_setup(ps.p());
    send_line(ps.p(), text, true);
    EXPECT_NE(ps.printed().find("(" + shown + ") show\r\n"), std::string::npos) << ps.printed();
  }

  Output rig;
  PrinterSettings& s = rig.settings();
  s.bold_on = "\x1B\xC4";  // a code above 127 is not translated in a control string
  s.wall_mode_command = "\x1B\x0F";
  for (const std::string* codes :
       {&s.init_string, &s.bold_on, &s.bold_off, &s.chart_mode_command, &s.wall_mode_command,
        &s.index_mode_command, &s.register_mode_command, &s.group_mode_command}) {
    send_line(rig.p(), *codes, false);
  }
  send_line(rig.p(), "\f", false);
  EXPECT_EQ(rig.printed(),
            "\x1B@\x1B\xC4\x1B"
            "F\x12\x1B\x0F\x0F\x0F\x1B\x0F\f");
}

TEST(LineOutput, PostScriptLinePiecesShareOnePositionAndSwitchFonts) {
  Output rig;
  rig.settings().postscript = 1;
  page_setup(rig.p());
  // An index heading: margin, bold on, surname, bold off, the rest of the line.
  send_line(rig.p(), "      ", false);
  send_line(rig.p(), rig.settings().bold_on, false);
  send_line(rig.p(), "SMITH", false);
  send_line(rig.p(), rig.settings().bold_off, false);
  send_line(rig.p(), " \xC4\xC4", true);
  send_line(rig.p(), "Smith (Jones)", true);
  send_line(rig.p(), "", true);  // an empty line moves down and writes nothing
  send_line(rig.p(), "\f", false);
  const std::vector<std::string> expected = {
      "/DOSfont findfont",
      " 12 scalefont setfont",
      "18  762 moveto",
      "18  762 moveto",
      "(      ) show",
      "/Courier-Bold findfont",
      " 12 scalefont setfont",
      "(SMITH) show",
      "/DOSfont findfont",
      " 12 scalefont setfont",
      "( \xC4\xC4) show",
      "18  750 moveto",
      "(Smith \\(Jones\\)) show",
      "showpage",
      "/DOSfont findfont",
      " 12 scalefont setfont",
      "18  762 moveto",
  };
  EXPECT_EQ(printed_lines(rig.printed()), expected);
}

TEST(LineOutput, APostScriptPageHolds63LinesAtTwelvePoints) {
  Output rig;
  rig.settings().postscript = 1;
  page_setup(rig.p());
  for (int i = 1; i <= 64; ++i) send_line(rig.p(), "x", true);
  const auto lines = printed_lines(rig.printed());
  const auto showpage = std::find(lines.begin(), lines.end(), "showpage");
  ASSERT_NE(showpage, lines.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "(x) show"), 64);
  EXPECT_EQ(std::count(showpage, lines.end(), "(x) show"), 1);  // only the 64th line is on page 2
  EXPECT_EQ(*(showpage - 2), "18  18 moveto");                  // the 63rd line, at the bottom
  EXPECT_EQ(*(showpage + 3), "18  762 moveto");

  // Landscape: the page is turned and its top is lower; a negative position has no blank before it.
  rig.p().page_top = kLandscapePageTop;
  rig.p().font_size = 600;
  page_setup(rig.p());
  const auto tail = printed_lines(rig.printed().substr(rig.printed().rfind("/DOSfont")));
  EXPECT_EQ(tail, (std::vector<std::string>{"/DOSfont findfont", " 600 scalefont setfont",
                                            "-90.0 rotate -792 0 translate", "18 -6 moveto"}));
}

TEST(LineOutput, ADeviceErrorOffersRetryOrAbort) {
  Output rig;
  const auto before = rig.screen;
  rig.channel->fail_next({24});
  rig.console.type("x");
  send_line(rig.p(), "line one", true);
  const platform::Screen& window = rig.console.screens_at_keys().at(0);
  EXPECT_EQ(window.row_text(11, 36, 44), "Error: 24");
  EXPECT_EQ(window.row_text(12, 29, 51), "    Device timeout     ");
  EXPECT_EQ(window.row_text(13, 31, 50), "Press [ESC] to abort");
  EXPECT_EQ(window.cell(13, 37).attr, attribute(11, 7));
  EXPECT_EQ(window.row_text(14, 32, 47), "or any other key");
  EXPECT_EQ(window.row_text(15, 35, 45), "to continue");
  EXPECT_EQ(window.cell(9, 27).ch, 0xC9);
  EXPECT_EQ(rig.console.beeps(), 1);
  EXPECT_EQ(rig.printed(), "line one\r\n");  // written once, after the retry
  EXPECT_FALSE(rig.p().cancel);
  EXPECT_EQ(rig.screen.dump(), before.dump());

  // ESC gives up: the cancel flag is set and nothing more is written until it is cleared.
  rig.channel->fail_next({61, 61});
  rig.console.type("x\x1B");
  send_line(rig.p(), "line two", true);
  EXPECT_EQ(rig.console.screens_at_keys().at(2).row_text(12, 29, 51), "       Disk full       ");
  EXPECT_TRUE(rig.p().cancel);
  send_line(rig.p(), "line three", true);
  EXPECT_EQ(rig.printed(), "line one\r\n");
  EXPECT_EQ(rig.console.beeps(), 3);
}

TEST(LineOutput, TheTextsOfTheErrorCodes) {
  const std::pair<int, const char*> cases[] = {
      {24, "Device timeout"},
      {25, "Device fault"},
      {27, "Out of paper"},
      {52, "Bad filename or number"},
      {64, "Bad filename or number"},
      {57, "Device I/O error"},
      {61, "Disk full"},
      {67, "Too many files"},
      {68, "Device unavailable"},
      {70, "Disk is write protected"},
      {71, "Disk not ready"},
      {72, "Disk media error"},
      {75, "Path/File access error"},
      {76, "Path not found"},
      {53, "Unexpected error"},
      {121, "Unexpected error"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(ui::device_error_text(code), text) << code;
}

TEST(LineOutput, EscPressedWhilePrintingStopsTheJobOtherKeysAreDropped) {
  Output rig;
  rig.console.type_while_busy("a");
  send_line(rig.p(), "one", true);
  EXPECT_FALSE(rig.p().cancel);
  rig.console.type_while_busy("\x1B");
  send_line(rig.p(), "two", true);  // written: ESC is seen after the line
  EXPECT_TRUE(rig.p().cancel);
  send_line(rig.p(), "three", true);
  EXPECT_EQ(rig.printed(), "one\r\ntwo\r\n");
  EXPECT_EQ(rig.console.keys_left(), 0u);
}

TEST(LineOutput, ADeviceThatCannotBeOpenedIsReportedAndTriedAgainByTheNextJob) {
  Output rig;
  const auto before = rig.screen;
  rig.settings().device = "out/prn";
  rig.console.type("x");
  open_output(rig.p());
  const platform::Screen& notice = rig.console.screens_at_keys().at(0);
  EXPECT_EQ(notice.row_text(7, 8, 73), ui::center_text("The printer output cannot be opened:", 66));
  EXPECT_EQ(notice.row_text(8, 8, 73), ui::center_text("out/prn", 66));
  EXPECT_EQ(notice.row_text(9, 8, 73), ui::center_text("Error 76: Path not found", 66));
  EXPECT_EQ(notice.row_text(11, 8, 73), ui::center_text("Every print job tries it again.", 66));
  EXPECT_FALSE(rig.p().channel);
  EXPECT_EQ(rig.screen.dump(), before.dump());

  // A job says so instead of printing nowhere: the error window, and ESC gives the job up.
  rig.console.type("\x1B");
  start_job(rig.p(), "\x12");
  EXPECT_EQ(rig.console.screens_at_keys().at(1).row_text(11, 36, 44), "Error: 76");
  EXPECT_TRUE(rig.p().cancel);

  // Once the folder exists, the next job opens the device and prints.
  std::filesystem::create_directory(rig.folder.path() / "out");
  rig.p().cancel = false;
  send_line(rig.p(), "hello", true);
  std::ifstream in(rig.folder.path() / "out" / "prn", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "hello\r\n");
}

TEST(LineOutput, PaperPausesAndTheJobFrame) {
  Output rig;
  paper_pause(rig.p());  // continuous paper: no pause, no key
  rig.settings().single_sheet = 1;
  rig.console.type("x");
  paper_pause(rig.p());
  const platform::Screen& sheet = rig.console.screens_at_keys().at(0);
  EXPECT_EQ(sheet.row_text(11, 21, 60), "Position the paper for the next page ...");
  EXPECT_EQ(sheet.row_text(13, 21, 59), " ... and then press any key to continue");
  EXPECT_EQ(sheet.cell(11, 21).attr, attribute(11, 7));
  EXPECT_EQ(sheet.cell(9, 19).ch, 0xDA);
  EXPECT_EQ(rig.console.beeps(), 1);

  rig.console.type("x\x1B");
  EXPECT_TRUE(reverse_paper_pause(rig.p()));
  EXPECT_FALSE(reverse_paper_pause(rig.p()));
  const platform::Screen& reverse = rig.console.screens_at_keys().at(1);
  EXPECT_EQ(reverse.row_text(10, 27, 51), "Right hand pages complete");
  EXPECT_EQ(reverse.row_text(12, 28, 50), "Reverse paper and press");
  EXPECT_EQ(reverse.row_text(14, 29, 49), "[ANY KEY] to continue");
  EXPECT_EQ(reverse.row_text(15, 29, 47), "[ESC]     to cancel");

  start_job(rig.p(), "\x12");
  send_line(rig.p(), "text", true);
  end_job(rig.p());
  EXPECT_EQ(rig.printed(), "\x12text\r\n\x1B@");
}

// ESC ends a job: no sheet is asked for after it, and the job's end still leaves the printer initialized.
// A device the person gave up on is not written to again.
TEST(LineOutput, AJobStoppedByEscEndsWithTheInitializationString) {
  Output rig;
  rig.settings().single_sheet = 1;
  start_job(rig.p(), "\x12");
  rig.console.type_while_busy("\x1B");
  send_line(rig.p(), "page one", true);
  ASSERT_TRUE(rig.p().cancel);
  send_line(rig.p(), "\f", false);
  paper_pause(rig.p());  // no window, no key wanted
  end_job(rig.p());
  EXPECT_EQ(rig.printed(), "\x12page one\r\n\x1B@");
  EXPECT_TRUE(rig.p().cancel);  // the print menu still sees that the job was stopped
  EXPECT_EQ(rig.console.beeps(), 0);

  Output failing;
  start_job(failing.p(), "\x12");
  failing.channel->fail_next({61});
  failing.console.type("\x1B");  // give up at the error window
  send_line(failing.p(), "page one", true);
  ASSERT_TRUE(failing.p().cancel);
  end_job(failing.p());
  EXPECT_EQ(failing.printed(), "\x12");
  EXPECT_EQ(failing.console.keys_left(), 0u);

  // The next job tries the device again and ends as usual.
  failing.p().cancel = false;
  start_job(failing.p(), "\x12");
  end_job(failing.p());
  EXPECT_EQ(failing.printed(), "\x12\x12\x1B@");
}

// Every PostScript job begins on a page of its own and ends the page it drew on, also after ESC; no job
// sends a page without anything on it. The printer's text codes (initialization, printer mode) would
// print as characters over the page, so they are not sent.
TEST(LineOutput, PostScriptJobsEachOnTheirOwnPagesWithoutBlankOnes) {
  Output rig;
  PrinterSettings& s = rig.settings();
  s.postscript = 1;
  send_init(rig.p());
  // An alignment line, a chart page, a job stopped by ESC and a job that prints nothing.
  start_job(rig.p(), s.chart_mode_command);
  send_line(rig.p(), "******", true);
  end_job(rig.p());
  start_job(rig.p(), s.chart_mode_command);
  send_line(rig.p(), "chart", true);
  send_line(rig.p(), "\f", false);
  end_job(rig.p());
  start_job(rig.p(), s.index_mode_command);
  rig.console.type_while_busy("\x1B");
  send_line(rig.p(), "index", true);
  end_job(rig.p());
  rig.p().cancel = false;
  start_job(rig.p(), s.chart_mode_command);
  end_job(rig.p());
  end_output(rig.p());

  // Cut at each "showpage": every page shows something, and each text is on a page of its own.
  std::vector<std::string> shown_on_pages;
  std::string page;
  for (const std::string& line : testing::printed_lines(rig.printed())) {
    if (line == "showpage") {
      shown_on_pages.push_back(page);
      page.clear();
    } else if (line.ends_with(") show")) {
      page += line;
    }
    EXPECT_EQ(line.find('\x1B'), std::string::npos) << line;
    EXPECT_EQ(line.find('\x12'), std::string::npos) << line;
  }
  EXPECT_EQ(shown_on_pages, (std::vector<std::string>{"(******) show", "(chart) show", "(index) show"}));
  EXPECT_EQ(page, "");  // nothing shown after the last page was ended

  const testing::Rendering r = testing::render_with_ghostscript(rig.printed());
  ASSERT_EQ(r.exit_code, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
}

// No device name: the person is told that none is set and where to set one, when the output is opened and
// when a job tries it again; the job is given up at once.
TEST(LineOutput, NoDeviceNameSaysWhereToSetOne) {
  Output rig;
  rig.settings().device.clear();
  rig.console.type("xx");
  open_output(rig.p());
  EXPECT_FALSE(rig.p().channel);
  const platform::Screen notice = rig.console.screens_at_keys().at(0);
  EXPECT_EQ(notice.row_text(7, 8, 73), ui::center_text("No printer output device is set.", 66));
  EXPECT_EQ(notice.row_text(8, 8, 73),
            ui::center_text("Set the Device (D) on the printer configuration screen: P, then C.", 66));
  EXPECT_EQ(notice.row_text(9, 8, 73), std::string(66, ' '));  // no empty name line, no error number

  start_job(rig.p(), "\x12");
  EXPECT_TRUE(rig.p().cancel);
  EXPECT_EQ(rig.console.screens_at_keys().at(1).row_text(7, 8, 73), notice.row_text(7, 8, 73));
  EXPECT_EQ(rig.console.beeps(), 0);  // no error window
  end_job(rig.p());
  EXPECT_EQ(rig.console.keys_left(), 0u);
}

}  // namespace
}  // namespace krw::print

/*
 * Checks how printer settings become a ten-line CR LF text and are read back. format_settings
 * writes a PrinterSettings, and parse_settings returns the settings together with an Outcome of
 * complete, old_layout or damaged plus a problem text. load_settings does the same for the file in
 * a folder and may write the file out. kDefaultFile spells out the text of a default
 * PrinterSettings, and first_lines cuts prefixes from it to build files of the older, shorter
 * layouts and truncated files.
 */
#include "krw/print/printer_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

namespace krw::print {
namespace {

using Outcome = ParsedSettings::Outcome;

// The file with every default, line by line as the layout prescribes.
const std::string kDefaultFile = std::string(
                                     "\"\x1B@\",\"\x1B"
                                     "E\",\"\x1B"
                                     "F\",0,\"") +
                                 std::string(kTranslationSource) + "\"\r\n" +
                                 "\"\x12\",1,5,0\r\n"
                                 "1,4\r\n"
                                 "\"\x12\",66,66,11,80,8\r\n"
                                 "-1,-1,-1,-1\r\n"
                                 "\"\x0F\",10,6,60,6,54,0\r\n"
                                 "0,12,12,12,0\r\n"
                                 "\"prn\",11\r\n"
                                 "\"\x0F\",10,65,6,54,12,0\r\n"
                                 "\"\x1B\x0F\",0,7,0\r\n";

using testing_support::read_file;

// The default file up to the end of line `lines`.
std::string first_lines(int lines) {
  std::size_t at = 0;
  // Each pass moves past the next CR LF, so first_lines(0) is empty and first_lines(10) is the
  // whole default file.
  for (int i = 0; i < lines; ++i) at = kDefaultFile.find("\r\n", at) + 2;
  return kDefaultFile.substr(0, at);
}

TEST(PrinterSettings, TheDefaultFileAndItsRoundTrip) {
  // The default text must match byte for byte, and parsing it must give back exactly the default
  // settings.
  EXPECT_EQ(format_settings(PrinterSettings{}), kDefaultFile);
  const ParsedSettings parsed = parse_settings(kDefaultFile);
  EXPECT_EQ(parsed.outcome, Outcome::complete);
  EXPECT_EQ(parsed.settings, PrinterSettings{});

  // Control strings keep any byte, commas and line ends included; numbers keep their sign.
  PrinterSettings odd;
  // The length argument is needed because the literal holds a NUL byte. A shorter string would be
  // cut at the NUL and never test it.
  odd.init_string = std::string("\0\r\n,\xFF", 5);
  odd.device = "../print files/out.ps";
  // These are the two ends of the signed 16-bit range. One step past either end is reported as
  // "does not fit 16 bits".
  odd.chart_left_margin = -32768;
  odd.wall_optimization = 32767;
  odd.translation[0] = '+';
  EXPECT_EQ(parse_settings(format_settings(odd)).settings, odd);
}

// The wall chart's settings, each away from its default, stand at their own places of lines 3, 4, 5, 7, 8
// and 10 and are read back into the same fields.
TEST(PrinterSettings, TheWallChartSettingsStandAtTheirPlacesAndComeBack) {
  PrinterSettings w;
  w.wall_spacing = 2;
  w.wall_optimization = -3;
  w.wall_mode_command = "\x1B\x0F";
  w.wall_total_lines = 72;
  w.wall_usable_lines = 60;
  w.wall_page_length = 12;
  w.wall_chars_per_line = 132;
  w.wall_line_width = 13;
  w.wall_dot_blank = 0;
  w.wall_dates = 0;
  w.wall_marriage_ref = 0;
  w.wall_cross_ref = 1;
  w.wall_font_size = 9;
  w.wall_landscape = -1;
  w.wall_cell_width = 15;
  w.wall_collapses = -1;
  const std::string file = format_settings(w);
  std::vector<std::string> lines;
  // The text is split at each CR LF. Because the file ends with CR LF, no trailing piece is left
  // over and exactly ten lines result.
  for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(file.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 10u);
  // The vector index starts at zero, so lines[2] is the third line of the file. Its first item is
  // wall_spacing and its second is wall_optimization.
  EXPECT_EQ(lines[2], "2,-3");
  EXPECT_EQ(lines[3], "\"\x1B\x0F\",72,60,12,132,13");
  EXPECT_EQ(lines[4], "0,0,0,1");
  EXPECT_EQ(lines[6], "0,12,9,12,-1");
  EXPECT_EQ(lines[7], "\"prn\",15");
  EXPECT_EQ(lines[9], "\"\x1B\x0F\",0,7,-1");
  const ParsedSettings parsed = parse_settings(file);
  EXPECT_EQ(parsed.outcome, Outcome::complete);
  EXPECT_EQ(parsed.settings, w);
}

TEST(PrinterSettings, FilesOfTheOlderLayoutsAreCompleted) {
  PrinterSettings expected;
  expected.chart_left_margin = 3;
  std::string seven = first_lines(7);
  seven.replace(seven.find("\",1,5,0"), 7, "\",3,5,0");
  const ParsedSettings after_seven = parse_settings(seven);
  EXPECT_EQ(after_seven.outcome, Outcome::old_layout);
  EXPECT_EQ(after_seven.settings, expected);

  // An eighth line that holds only the device name still counts as the older layout, and the
  // device is taken from it.
  const ParsedSettings after_device = parse_settings(seven + "\"lpt2\"\r\n");
  expected.device = "lpt2";
  EXPECT_EQ(after_device.outcome, Outcome::old_layout);
  EXPECT_EQ(after_device.settings, expected);
}

TEST(PrinterSettings, HandEditedFilesAreReadAsWritten) {
  // Unquoted text, blanks around items, bare line feeds, a "+" sign, blank lines and an end-of-file
  // mark at the end, a short replacement list (completed from the characters it replaces).
  std::string file =
      "\"\x1B@\", \"\x1B"
      "E\" ,\"\x1B"
      "F\",1,\"+-\"\n" +
      first_lines(10).substr(first_lines(1).size());
  // The unquoted name with blanks around it must be read as lpt1, with the blanks dropped.
  file.replace(file.find("\"prn\""), 5, " lpt1 ");
  // The "+" sign is accepted, so wall_spacing becomes 2, and the bare line feed still ends the
  // line.
  file.replace(file.find("1,4\r\n"), 5, " +2 , 4\n");
  file += "\r\n\r\n\x1A";
  const ParsedSettings parsed = parse_settings(file);
  ASSERT_EQ(parsed.outcome, Outcome::complete) << parsed.problem;
  EXPECT_EQ(parsed.settings.device, "lpt1");
  EXPECT_EQ(parsed.settings.wall_spacing, 2);
  EXPECT_EQ(parsed.settings.single_sheet, 1);
  EXPECT_EQ(parsed.settings.translation, "+-" + std::string(kTranslationSource.substr(2)));
}

TEST(PrinterSettings, DamagedFilesGiveTheDefaultsAndSayWhere) {
  auto with = [](std::string_view from, std::string_view to) {
    std::string file = kDefaultFile;
    // Only the first occurrence of `from` is replaced.
    file.replace(file.find(from), from.size(), to);
    return file;
  };
  const std::pair<std::string, std::string> cases[] = {
      {first_lines(2) + "1,", "line 3, item 2: the file ends too early"},
      {first_lines(5), "line 6, item 1: the file ends too early"},
      {with("1,4\r\n", "1,four\r\n"), "line 3, item 2: a number is missing"},
      {with("1,4\r\n", "1,40000\r\n"), "line 3, item 2: a number does not fit 16 bits"},
      {with("1,4\r\n", "1,4.5\r\n"),
       "line 3, item 2: something follows an item where a comma or a line end belongs"},
      {with("\"\x1B\x0F\",0", "\"\x1B\x0F,0"), "line 10, item 1: a quoted text has no closing quote"},
      {with("\"prn\",11", "pr\"n,11"), "line 8, item 1: a text holds a stray quote"},
      {with("\"prn\",11", "\"" + std::string(64, 'd') + "\",11"),
       "line 8, item 1: the device name is longer than 63 characters or holds a control code"},
      {with("\"prn\",11", std::string("\"pr\0n\",11", 9)),
       "line 8, item 1: the device name is longer than 63 characters or holds a control code"},
      {first_lines(9), "line 10, item 1: the file ends too early"},
      {"", "line 1, item 1: the file ends too early"},
  };
  // A damaged file gives all defaults, never a partly read mix.
  for (const auto& [file, problem] : cases) {
    const ParsedSettings parsed = parse_settings(file);
    EXPECT_EQ(parsed.outcome, Outcome::damaged) << problem;
    EXPECT_EQ(parsed.problem, problem);
    EXPECT_EQ(parsed.settings, PrinterSettings{}) << problem;
  }
}

TEST(PrinterSettings, LoadingCreatesCompletesOrKeepsTheFile) {
  testing_support::TempFolder folder;
  const auto file = folder.path() / "prtopt.krw";
  // With no file in the folder, the default file is written and no message is given.
  LoadedSettings first = load_settings(folder.path());
  EXPECT_EQ(first.message, "");
  EXPECT_EQ(read_file(file), kDefaultFile);

  // An older layout is written anew in the full one; the name on disk is kept.
  std::filesystem::remove(file);
  std::ofstream(folder.path() / "PRTOPT.KRW", std::ios::binary) << first_lines(7);
  // The file is found under its upper-case name and rewritten in the full layout under that same
  // name.
  EXPECT_EQ(load_settings(folder.path()).message, "");
  EXPECT_EQ(read_file(folder.path() / "PRTOPT.KRW"), kDefaultFile);
  EXPECT_FALSE(std::filesystem::exists(file));

  // A damaged file is reported and left alone: what the person wrote there is not lost.
  const std::string damaged = first_lines(2) + "x";
  std::ofstream(folder.path() / "PRTOPT.KRW", std::ios::binary) << damaged;
  // The message quotes the problem from parse_settings, and the damaged bytes stay on disk
  // unchanged.
  const LoadedSettings loaded = load_settings(folder.path());
  EXPECT_EQ(loaded.settings, PrinterSettings{});
  EXPECT_EQ(loaded.message,
            "The printer settings in PRTOPT.KRW are damaged (line 3, item 1: a number is missing): the "
            "defaults are in use until they are saved again.");
  EXPECT_EQ(read_file(folder.path() / "PRTOPT.KRW"), damaged);
}

}  // namespace
}  // namespace krw::print

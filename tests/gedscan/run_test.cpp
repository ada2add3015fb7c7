/*
 * End-to-end tests for the GEDCOM scanner's run(): each test makes a temporary folder, writes a
 * grammar and a GEDCOM file into it, and feeds the typed file name through one of two fake
 * consoles. GridScreen keeps an 80 x 25 grid and checks where text lands, while PlainScreen only
 * collects whole lines, as a pipe would. After run() returns, the tests check the exit code, what
 * the console shows, the OUTPUT.LST listing and the binary .KRW files. Failure cases also check
 * that an earlier database is kept but its PEOPLE.KRW is removed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/intermediate_records.h"
#include "common/name_entry.h"
#include "gedscan/run.h"
#include "gedscan_fixture.h"
#include "platform/plain_console.h"
#include "testing/gedcom_samples.h"

namespace gedscan {
namespace {

using testing::TempFolder;

// A working folder that holds the shipped grammar, as a user's has after installing.
class WorkFolder : public TempFolder {
 public:
  // The grammar is written under its upper-case name. The program-folder test below shows that
  // run() finds it there before it looks anywhere else.
  WorkFolder() { write("GRAMMAR.DAT", testing::shipped_grammar()); }
};

// The lines a user types, one by one; nothing once they run out (the end of the input).
class Typed {
 public:
  // The deque is taken by value and moved in, so each console owns its own copy of the input
  // script.
  explicit Typed(std::deque<std::string> lines) : lines_(std::move(lines)) {}
  // Hands out lines in order and consumes them, so a second call gets the next line. An empty
  // deque stands for the end of input, which run() must treat as no file name given.
  std::optional<std::string> next() {
    if (lines_.empty()) return std::nullopt;
    std::string s = std::move(lines_.front());
    lines_.pop_front();
    return s;
  }

 private:
  std::deque<std::string> lines_;
};

// An 80 x 25 screen in memory, with the lines the user will type.
class GridScreen : public platform::PlainConsole {
 public:
  explicit GridScreen(std::deque<std::string> input) : input_(std::move(input)) {
    // Every row starts as 80 blanks so that put() can replace characters in place without growing
    // the string.
    for (auto& row : cells_) row.assign(80, ' ');
  }
  bool positioned() const override { return true; }
  void clear() override {
    for (auto& row : cells_) row.assign(80, ' ');
  }
  void put(int row, int col, std::string_view text) override {
    // Rows and columns are 1-based, as on a text terminal. A failed ASSERT returns from put()
    // before replace() runs, so bad positions never touch the grid.
    ASSERT_GE(row, 1);
    ASSERT_LE(row, 25);
    ASSERT_GE(col, 1);
    // The text must end inside the row. For example, column 42 allows up to 39 characters, since
    // 41 + 39 = 80.
    ASSERT_LE(col - 1 + static_cast<int>(text.size()), 80) << text;
    cells_[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(col - 1), text.size(), text);
  }
  // Redrawing a line is the plain-console way of updating a counter. A positioned screen must
  // never be asked to do it.
  void redraw_line(std::string_view) override { ADD_FAILURE() << "gedscan redraws no line"; }
  void line(std::string_view) override {}
  // The prompt "Enter the name of the GEDCOM input file: " is 41 characters long, so the echo goes
  // into row 2 (index 1) from column 42 (index 41). At the end of input nothing is echoed.
  std::optional<std::string> read_line() override {
    auto s = input_.next();
    // What is typed shows after the prompt, as the terminal would echo it.
    if (s) cells_[1].replace(41, s->size(), *s);
    return s;
  }
  bool input_echoed() const override { return true; }
  // Row `row` (1-based) without its trailing blanks.
  std::string row(int row) const {
    const std::string& r = cells_[static_cast<std::size_t>(row - 1)];
    // find_last_not_of returns npos on an all-blank row, and npos + 1 wraps to 0, so a blank row
    // comes back as "".
    return r.substr(0, r.find_last_not_of(' ') + 1);
  }

 private:
  // Indexed by row - 1 and by col - 1 within each string.
  std::array<std::string, 25> cells_;
  Typed input_;
};

// Plain lines, as a pipe or a log receives them.
class PlainScreen : public platform::PlainConsole {
 public:
  explicit PlainScreen(std::deque<std::string> input) : input_(std::move(input)) {}
  bool positioned() const override { return false; }
  // A plain console is chosen by positioned() returning false. Any call that needs a screen
  // position therefore fails the test.
  void clear() override { ADD_FAILURE() << "plain output has no screen to clear"; }
  void put(int, int, std::string_view) override { ADD_FAILURE() << "plain output has no positions"; }
  void redraw_line(std::string_view) override { ADD_FAILURE() << "plain output has no positions"; }
  // Each line is recorded exactly as sent, so tests can compare the whole output sequence.
  void line(std::string_view text) override { lines.emplace_back(text); }
  std::optional<std::string> read_line() override { return input_.next(); }
  bool input_echoed() const override { return false; }
  std::vector<std::string> lines;

 private:
  Typed input_;
};

// Three people and one family, with all three INDI records before the FAM record. Counting GEDCOM
// lines gives the 16 shown here.
const std::string kFamily =
    "0 HEAD\n1 CHAR ASCII\n0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n0 @I2@ INDI\n1 NAME Mary /Jones/\n1 "
    "SEX F\n"
    "0 @I3@ INDI\n1 NAME Ann /Smith/\n1 SEX F\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 TRLR\n";

// The year is fixed so that anything worked out from the current year does not change from one day
// to the next.
Options options_for(const TempFolder& folder) {
  Options o;
  o.work_folder = folder.path();
  o.current_year = 2024;
  return o;
}

TEST(Run, TerminalShowsPromptLabelsAndCountersInPlace) {
  WorkFolder folder;
  folder.write("family.ged", kFamily);
  GridScreen screen({"family.ged"});
  EXPECT_EQ(run(options_for(folder), screen), 0);
  // Row 1 stays empty. The first text goes on row 2, where the prompt and its echo share one line.
  EXPECT_EQ(screen.row(1), "");
  EXPECT_EQ(screen.row(2), "Enter the name of the GEDCOM input file: family.ged");
  EXPECT_EQ(screen.row(4), "Opening family.ged for GEDCOM input");
  EXPECT_EQ(screen.row(6), "Pass # 2 - Processing Marriages");
  // Counters are right-aligned after the label, so the Person count 3 ends at the same column as
  // the Line count 10.
  EXPECT_EQ(screen.row(7), "Processing Person       3");
  EXPECT_EQ(screen.row(8), "Processing Marriage     1");
  EXPECT_EQ(screen.row(9), "Processing Line        10");
  EXPECT_EQ(screen.row(12), "End of GEDCOM conversion.");
}

TEST(Run, PlainOutputHasTheSameRowsOncePerPass) {
  WorkFolder folder;
  folder.write("family.ged", kFamily);
  PlainScreen screen({"family.ged"});
  EXPECT_EQ(run(options_for(folder), screen), 0);
  // The first empty line is the prompt alone, because the plain input is not echoed. In pass 1 the
  // Marriage label has no count beside it, and pass 2 repeats all three counter lines.
  EXPECT_EQ(screen.lines, (std::vector<std::string>{
                              "Enter the name of the GEDCOM input file: ",
                              "Opening family.ged for GEDCOM input",
                              "Pass # 1 - Processing Individuals",
                              "Processing Person       3",
                              "Processing Marriage",
                              "Processing Line        10",
                              "Pass # 2 - Processing Marriages",
                              "Processing Person       3",
                              "Processing Marriage     1",
                              "Processing Line        10",
                              "End of GEDCOM conversion.",
                          }));
}

// The name file gets one entry per given name and surname, in file order. Smith is stored twice
// rather than shared, which makes six entries, so person 1's given name is entry 1 and surname
// entry 2.
TEST(Run, WritesTheThreeFilesRecordByRecord) {
  WorkFolder folder;
  folder.write("FAMILY.GED", kFamily);
  PlainScreen screen({"  family.ged  "});  // matched without regard to case, blanks around it dropped
  ASSERT_EQ(run(options_for(folder), screen), 0);
  const std::string people = folder.read("PEOPLE.KRW");
  const std::string marriages = folder.read("MARRIAGE.KRW");
  const std::string names = folder.read("NAMES.KRW");
  ASSERT_EQ(people.size(), 3 * common::kPersonRecordSize);
  ASSERT_EQ(marriages.size(), common::kMarriageRecordSize);
  ASSERT_EQ(names.size(), 6 * common::kNameEntrySize);
  const std::vector<std::uint8_t> name_bytes(names.begin(), names.end());
  for (long k = 1; k <= 6; ++k) {
    EXPECT_EQ(common::name_entry_text(name_bytes, k),
              (std::array<const char*, 6>{"John", "Smith", "Mary", "Jones", "Ann", "Smith"}[k - 1]));
  }
  const auto p = common::decode_people_file(std::vector<std::uint8_t>(people.begin(), people.end()));
  EXPECT_EQ(p[0].given1, 1);
  EXPECT_EQ(p[0].surname, 2);
  EXPECT_EQ(p[0].first_family, 1);
  EXPECT_EQ(p[1].sex, 'F');
  EXPECT_EQ(p[2].child_of, 1);
  const auto m = common::decode_marriage_file(std::vector<std::uint8_t>(marriages.begin(), marriages.end()));
  // The single family decodes to record numbers 1, 2 and 3 for its first three fields, followed by
  // empty and zero fields.
  EXPECT_EQ(m[0], (common::MarriageRecord{1, 2, 3, {}, 0, 0}));
  EXPECT_EQ(folder.read("OUTPUT.LST"), "\nHEADER INFORMATION:\nCharacter Set: ASCII\n");
}

TEST(Run, GrammarIsTakenFromTheProgramFolderWhenTheWorkingFolderHasNone) {
  TempFolder folder;
  TempFolder program;
  // Lower-case name on purpose: the lookup in the program folder has to match regardless of case.
  program.write("grammar.dat", testing::shipped_grammar());
  folder.write("family.ged", kFamily);
  Options o = options_for(folder);
  PlainScreen missing({"family.ged"});
  // Without program_folder the run fails. The same message goes to the listing and, as the last
  // line, to the console.
  EXPECT_EQ(run(o, missing), 1);
  EXPECT_EQ(folder.read("OUTPUT.LST"), "\nCouldn't open GRAMMAR.DAT for reading.\n");
  EXPECT_EQ(missing.lines.back(), "Couldn't open GRAMMAR.DAT for reading.");
  o.program_folder = program.path();
  PlainScreen found({"family.ged"});
  EXPECT_EQ(run(o, found), 0);
}

TEST(Run, ABrokenGrammarEndsTheRunBeforeTheFileIsAskedFor) {
  struct Case {
    std::string grammar;
    std::string listed;
  };
  const Case cases[] = {
      {"0 INDI 1 4\n1 BIRT\n3 DATE\n", "\nCannot read node from file.\n"},
      {"0 INDI 1 4\n1 " + std::string(3000, 'N') + "\n",
       "\nGRAMMAR.DAT: a record is longer than 2500 bytes, near line 2\n"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.write("GRAMMAR.DAT", c.grammar);
    PlainScreen screen({"family.ged"});
    EXPECT_EQ(run(options_for(folder), screen), 1);
    EXPECT_EQ(folder.read("OUTPUT.LST"), c.listed);
    // The grammar is read before the prompt, so a broken grammar leaves exactly one console line.
    EXPECT_EQ(screen.lines.size(), 1U);  // the message alone: no prompt was shown
  }
}

// Directory iteration order is unspecified, so the names are sorted before any comparison.
std::vector<std::string> file_names(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The database of an earlier conversion, left in the folder.
const std::pair<const char*, std::string> kEarlierFiles[] = {{"INDIVGED.KRW", std::string(109, 'i')},
                                                             {"MARRIAGE.KRW", std::string(22, 'm')},
                                                             {"NAMES.KRW", std::string(17, 'n')},
                                                             {"PEOPLE.KRW", std::string(65, 'p')}};

TEST(Run, FailuresEndWithTheirMessageAndLeaveTheEarlierDatabaseAsItWas) {
  struct Case {
    std::string input;   // the GEDCOM file, written as in.ged
    std::string typed;   // the name typed
    std::string listed;  // the last finding in the listing
  };
  // The typed name is empty in the first case, and the message then ends with nothing after the
  // colon.
  const Case cases[] = {
      {kFamily, "", "\nCould not open data file: \n"},
      {kFamily, "nosuch.ged", "\nCould not open data file: nosuch.ged\n"},
      {"0 @I1@ INDI\n1 BIRT\n3 DATE 1850\n", "in.ged", "\nCannot read node from file.\n"},
      {kFamily + "0 @F2@ FAM\n1 CHIL @I9@\n", "in.ged", "\nCannot find child XREF.\n-->@F2@ FAM"},
      // Bytes that hold no GEDCOM line would otherwise convert into empty files without a word.
      {std::string(1 << 20, '\0'), "in.ged",
       "\nNot a GEDCOM file: no line of in.ged has a level number and a tag.\n"},
      {"Dear John,\nno family history here.\n", "in.ged",
       "\nNot a GEDCOM file: no line of in.ged has a level number and a tag.\n"},
  };
  for (const auto& c : cases) {
    WorkFolder folder;
    folder.write("in.ged", c.input);
    // The earlier database is written after in.ged, so each case starts with all four .KRW files
    // present.
    for (const auto& [name, bytes] : kEarlierFiles) folder.write(name, bytes);
    PlainScreen screen({c.typed});
    EXPECT_EQ(run(options_for(folder), screen), 1) << c.typed;
    EXPECT_TRUE(folder.read("OUTPUT.LST").ends_with(c.listed)) << folder.read("OUTPUT.LST");
    EXPECT_NE(screen.lines.back(), "End of GEDCOM conversion.");
    // The database stays; the earlier PEOPLE.KRW goes, so that dbbuild builds nothing after a failure.
    for (const auto& [name, bytes] : kEarlierFiles) {
      // PEOPLE.KRW is skipped here. The file list below leaves it out, which requires that it be
      // deleted rather than kept.
      if (std::string_view(name) != "PEOPLE.KRW") {
        EXPECT_EQ(folder.read(name), bytes) << name;
      }
    }
    // No temporary file is left behind.
    EXPECT_EQ(file_names(folder), (std::vector<std::string>{"GRAMMAR.DAT", "INDIVGED.KRW", "MARRIAGE.KRW",
                                                            "NAMES.KRW", "OUTPUT.LST", "in.ged"}));
  }
}

// The lower-case indivged.krw counts as the same database file. After success, neither
// INDIVGED.KRW spelling remains, and the three intermediate files are rewritten.
TEST(Run, ACompleteRunReplacesTheIntermediateFilesAndRemovesTheDatabaseTheyEnd) {
  WorkFolder folder;
  folder.write("family.ged", kFamily);
  for (const auto& [name, bytes] : kEarlierFiles) folder.write(name, bytes);
  folder.write("indivged.krw", "another copy in other letters");
  PlainScreen screen({"family.ged"});
  ASSERT_EQ(run(options_for(folder), screen), 0);
  EXPECT_EQ(file_names(folder), (std::vector<std::string>{"GRAMMAR.DAT", "MARRIAGE.KRW", "NAMES.KRW",
                                                          "OUTPUT.LST", "PEOPLE.KRW", "family.ged"}));
  EXPECT_EQ(folder.read("PEOPLE.KRW").size(), 3 * common::kPersonRecordSize);
}

TEST(Run, NoFileNameAtTheEndOfInputIsAFailure) {
  WorkFolder folder;
  PlainScreen screen({});
  EXPECT_EQ(run(options_for(folder), screen), 1);
  EXPECT_EQ(screen.lines.back(), "No GEDCOM file name was given.");
  EXPECT_TRUE(folder.read("OUTPUT.LST").ends_with("No GEDCOM file name was given.\n"))
      << folder.read("OUTPUT.LST");
  // With no name given, nothing is converted, so no PEOPLE.KRW is created.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "PEOPLE.KRW"));
}

// The public GEDCOM files people bring: each converts to the right counts, or stops where the file
// names a child it does not hold.
TEST(SharedFiles, EveryFileConvertsWithTheRightCounts) {
  // Skips the test when the sample files are absent.
  SKIP_WITHOUT_GEDCOM_SAMPLES();
  struct Case {
    const char* file;
    int exit_code;
    std::size_t people;
    std::size_t families;
  };
  // Queen.ged fails with exit code 1, and zero-size people and marriage files are expected for it.
  const Case cases[] = {
      {"royal92.ged", 0, 3010, 1422}, {"pres2020.ged", 0, 2322, 1115},
      {"TGC551.ged", 0, 15, 7},       {"TGC551LF.ged", 0, 15, 7},
      {"TGC55C.ged", 0, 15, 7},       {"TGC55CLF.ged", 0, 15, 7},
      {"allged.ged", 0, 8, 4},        {"Queen.ged", 1, 0, 0},
      {"ANSEL.GED", 0, 35, 1},        {"unicode-littleendian-crlf.ged", 0, 35, 1},
      {"555SAMPLE.GED", 0, 3, 2},     {"555SAMPLE16BE.GED", 0, 3, 2},
      {"555SAMPLE16LE.GED", 0, 3, 2}, {"Simpsons.ged", 0, 11, 3},
  };
  for (const auto& c : cases) {
    WorkFolder folder;
    PlainScreen screen({testing_support::gedcom_sample(c.file).string()});
    EXPECT_EQ(run(options_for(folder), screen), c.exit_code) << c.file;
    EXPECT_EQ(folder.read("PEOPLE.KRW").size(), c.people * common::kPersonRecordSize) << c.file;
    EXPECT_EQ(folder.read("MARRIAGE.KRW").size(), c.families * common::kMarriageRecordSize) << c.file;
    if (c.exit_code == 0) {
      EXPECT_EQ(screen.lines.back(), "End of GEDCOM conversion.") << c.file;
      // %5zu pads to width five, so 3010 gives "Processing Person    3010". Index 3 is pass 1's
      // Person line, after the prompt, the opening line and the pass heading.
      char count[8];
      std::snprintf(count, sizeof count, "%5zu", c.people);
      EXPECT_EQ(screen.lines[3], std::string("Processing Person   ") + count) << c.file;
    }
  }
}

TEST(SharedFiles, QueenStopsAtAChildItDoesNotHoldAfterReadingEveryIndividual) {
  SKIP_WITHOUT_GEDCOM_SAMPLES();
  WorkFolder folder;
  PlainScreen screen({testing_support::gedcom_sample("Queen.ged").string()});
  EXPECT_EQ(run(options_for(folder), screen), 1);
  // All 4683 individuals were read in pass 1 before pass 2 stopped at family @F75@.
  EXPECT_EQ(screen.lines[3], "Processing Person    4683");
  EXPECT_EQ(screen.lines.back(), "Cannot find child XREF.");
  const std::string listing = folder.read("OUTPUT.LST");
  EXPECT_TRUE(listing.ends_with("\nCannot find child XREF.\n-->@F75@ FAM"));
  // Its stray line ends inside notes are joined, not read as levels.
  EXPECT_NE(listing.find("Warning.  Line without a level number joined to the line before."),
            std::string::npos);
}

// Reads every entry of NAMES.KRW. Integer division ignores any trailing bytes that fall short of a
// whole entry.
std::vector<std::string> names_of(const TempFolder& folder) {
  const std::string names = folder.read("NAMES.KRW");
  const std::vector<std::uint8_t> bytes(names.begin(), names.end());
  std::vector<std::string> out;
  for (long k = 1; k <= static_cast<long>(bytes.size() / common::kNameEntrySize); ++k) {
    out.push_back(common::name_entry_text(bytes, k));
  }
  return out;
}

TEST(SharedFiles, AccentedNamesArriveInCodePage437) {
  SKIP_WITHOUT_GEDCOM_SAMPLES();
  struct Case {
    const char* file;
    const char* name;  // an entry that only a right conversion gives
  };
  // The expected strings hold single code page 437 bytes. The string literals are split so that
  // the hex escapes do not swallow the letters after them.
  const Case cases[] = {
      {"pres2020.ged",
       "Zeln\xA1"
       "ckov\xA0"},  // UTF-8 with a byte-order mark
      {"ANSEL.GED",
       "ABCD\x90"
       "FGHIJKLMNOP"},                         // ANSEL: the accent comes before its letter
      {"unicode-littleendian-crlf.ged", "?"},  // UTF-16 without a mark; Cyrillic has no code
  };
  for (const auto& c : cases) {
    WorkFolder folder;
    PlainScreen screen({testing_support::gedcom_sample(c.file).string()});
    ASSERT_EQ(run(options_for(folder), screen), 0) << c.file;
    const auto names = names_of(folder);
    bool found = false;
    // Any entry that contains the text is enough, so extra or reordered names do not matter.
    for (const auto& n : names) found = found || n.find(c.name) != std::string::npos;
    EXPECT_TRUE(found) << c.file;
  }
}

TEST(Program, ReadsTheFileNameFromAPipeAndItsGrammarFromItsOwnFolder) {
  TempFolder folder;
  folder.write("family.ged", kFamily);
  // The folder holds no grammar, so the binary must find the one in its own directory. KRW_BIN_DIR
  // is pasted in as a string literal, and the single quotes protect paths that contain spaces.
  const std::string command =
      "cd '" + folder.path().string() + "' && echo family.ged | '" KRW_BIN_DIR "/gedscan' > screen.txt 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, so the exit code is only read after WIFEXITED confirms a
  // normal exit.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << folder.read("screen.txt");
  const std::string screen = folder.read("screen.txt");
  // Output to a pipe must be plain text, so even a single ESC byte means control sequences leaked
  // out.
  EXPECT_EQ(screen.find('\x1b'), std::string::npos);  // no control sequences into a pipe
  EXPECT_TRUE(screen.ends_with("End of GEDCOM conversion.\n")) << screen;
  EXPECT_EQ(folder.read("PEOPLE.KRW").size(), 3 * common::kPersonRecordSize);
}

}  // namespace
}  // namespace gedscan

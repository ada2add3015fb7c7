/*
 * Runs dbbuild::run on a temporary folder with a text console and a clock that reads a chosen
 * start and end. Each test checks the exit code, the exact screen text and what is left in the
 * folder. RunTest writes the three intermediate files PEOPLE.KRW, MARRIAGE.KRW and NAMES.KRW from
 * a small family, damaging or removing one where a test needs it. Failing runs must leave an
 * existing INDIVGED.KRW byte for byte as it was. Further tests start the built program through the
 * shell, and check through TerminalLog how Screen draws its record counter on a terminal and on a
 * pipe.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "common/file_io.h"
#include "dbbuild/conversion.h"
#include "platform/plain_console.h"
#include "testing/family_files.h"
#include "testing/files.h"
#include "testing/temp_folder.h"
#include "tests/dbbuild/converted.h"

namespace dbbuild::testing {
namespace {

using testing_support::FamilyFiles;
using testing_support::write_file;

namespace fs = std::filesystem;

// A working folder of its own for each test.
class RunTest : public ::testing::Test {
 protected:
  // Runs dbbuild in the folder with a clock that gives `start`, then `end` (seconds after midnight).
  int run(long start = 3600, long end = 3600) {
    // Everything the console writes collects here and is copied to screen_ after the run, for the
    // tests to compare.
    std::ostringstream out;
    platform::TextConsole console(out);
    Options options;
    options.folder = folder_;
    int calls = 0;
    // Seconds after midnight are split into hours, minutes and seconds on a fixed date. For
    // example, 3723 gives 1:02:03.
    const auto time_of_day = [](long s) {
      return platform::LocalTime{
          2024, 5, 6, static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)};
    };
    // The first clock read returns start and every later read returns end, so the run must take
    // its starting time before any other.
    const int code = dbbuild::run(options, console, [&] { return time_of_day(calls++ == 0 ? start : end); });
    screen_ = out.str();
    return code;
  }

  std::vector<std::uint8_t> file(const std::string& name) const {
    // A missing or unreadable file comes back as no bytes, so a comparison fails instead of the
    // test stopping.
    return common::read_whole_file(folder_ / name).value_or(std::vector<std::uint8_t>{});
  }

  std::vector<std::string> folder_names() const {
    std::vector<std::string> names;
    // Directory order is unspecified, hence the sort before comparing.
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Four people and one marriage with Ann as its child; Tom belongs to no family. This gives the
  // "4 people and 1 marriages" line on screen.
  static FamilyFiles small_family() {
    FamilyFiles f;
    const int john = f.person("John", "Smith");
    const int mary = f.person("Mary", "Smith", 'F');
    f.family(john, mary, {f.person("Ann", "Smith", 'F')});
    f.person("Tom", "Hill");
    return f;
  }

  testing_support::TempFolder work_;
  // Members are built in declaration order, so work_ exists before its path is taken here.
  const fs::path folder_ = work_.path();
  std::string screen_;
};

// No conversion writes these bytes, so finding them after a run shows that INDIVGED.KRW was not
// touched.
const std::vector<std::uint8_t> kOldDatabase = {'o', 'l', 'd'};

TEST_F(RunTest, ConvertsTheFolderAndShowsEachStep) {
  const FamilyFiles f = small_family();
  f.write_to(folder_);
  // End minus start is 3723 seconds, shown below as " 1: 2: 3".
  ASSERT_EQ(run(3600, 3600 + 3723), 0) << screen_;
  EXPECT_EQ(screen_,
            " \n"
            " \n"
            "Converting GEDCOM input into KRW format.  Please wait.\n"
            "\n"
            "Processing  4  people and  1  marriages\n"
            "\n"
            "Added  0  people due to other marriages or missing spouses\n"
            "\n"
            "Database copied; total records:  4 \n"
            "Checking for pedigree collapse\n"
            "\n"
            "Total database records:  4 \n"
            "\n"
            "Preparing index, please wait\n"
            "\n"
            "Processing record:     4 of  4 \n"
            "Conversion complete. INDIVGED.KRW now ready for use.\n"
            "Elapsed conversion time:  1: 2: 3\n");
  // The file written to disk must equal the database that convert builds in memory from the same
  // intermediate files.
  EXPECT_EQ(file("INDIVGED.KRW"), convert(f.files()).bytes);
  // The intermediate files are read, never changed, and nothing is left behind.
  EXPECT_EQ(file("PEOPLE.KRW"), common::encode_people_file(f.files().people));
  EXPECT_EQ(folder_names(),
            (std::vector<std::string>{"INDIVGED.KRW", "MARRIAGE.KRW", "NAMES.KRW", "PEOPLE.KRW"}));
}

// Going over midnight, 86390 to 5 is 10 seconds to midnight plus 5 after, so 15. Equal readings
// give zero, and 0 to 86399 gives the largest time that can be shown.
TEST_F(RunTest, ElapsedTimeCountsFromProcessingToCompletion) {
  small_family().write_to(folder_);
  const struct {
    long start;
    long end;
    const char* shown;
  } cases[] = {
      // A run within one tick of the clock took no time, not a whole day.
      {500, 500, " 0: 0: 0"},
      {500, 559, " 0: 0:59"},
      {86390, 5, " 0: 0:15"},  // over midnight
      {0, 86399, "23:59:59"},
  };
  for (const auto& k : cases) {
    ASSERT_EQ(run(k.start, k.end), 0);
    EXPECT_NE(screen_.find(std::string("\nElapsed conversion time: ") + k.shown + "\n"), std::string::npos)
        << screen_;
  }
}

TEST_F(RunTest, AMissingOrEmptyInputEndsTheRunAndKeepsThePreviousDatabase) {
  const struct {
    const char* name;
    const char* message;
  } cases[] = {{"PEOPLE.KRW", "File PEOPLE.KRW not found.  Try again!"},
               {"MARRIAGE.KRW", "File MARRIAGE.KRW not found. Try again!"},
               {"NAMES.KRW", "File NAMES.KRW not found. Try again!"}};
  // Each input is tried twice, first deleted and then present with zero bytes. The expected
  // messages are compared character for character, spacing included.
  for (const bool empty : {false, true}) {
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(k.name) + (empty ? " empty" : " missing"));
      // The family is rewritten on every pass, because the previous pass removed one of its files.
      small_family().write_to(folder_);
      write_file(folder_ / "INDIVGED.KRW", kOldDatabase);
      fs::remove(folder_ / k.name);
      if (empty) write_file(folder_ / k.name, "");
      EXPECT_EQ(run(), 1);
      EXPECT_EQ(screen_, std::string(" \n \nConverting GEDCOM input into KRW format.  Please wait.\n\n") +
                             k.message + "\n\n");
      EXPECT_EQ(file("INDIVGED.KRW"), kOldDatabase);
      EXPECT_FALSE(fs::exists(folder_ / k.name));  // an empty one is deleted
    }
  }
}

// Each case edits the decoded records and encodes them again, so only the named field is out of
// range. People and families are numbered from 1 in the messages, so people[1] is person 2 and
// marriages[0] is family 1.
TEST_F(RunTest, IncompleteOrDamagedInputIsRefusedWithItsReason) {
  const struct {
    const char* what;
    std::function<void(IntermediateFiles&)> damage;
    const char* message;
  } cases[] = {
      {"brother or sister out of range", [](IntermediateFiles& f) { f.people[1].next_sibling = 5; },
       "File PEOPLE.KRW is damaged: person 2 names a brother or sister that is not in the file."},
      {"family as child out of range", [](IntermediateFiles& f) { f.people[3].child_of = -1; },
       "File PEOPLE.KRW is damaged: person 4 is the child of a family that is not in MARRIAGE.KRW."},
      {"husband out of range", [](IntermediateFiles& f) { f.marriages[0].husband = 9; },
       "File MARRIAGE.KRW is damaged: family 1 names a husband who is not in PEOPLE.KRW."},
      {"wife out of range", [](IntermediateFiles& f) { f.marriages[0].wife = -3; },
       "File MARRIAGE.KRW is damaged: family 1 names a wife who is not in PEOPLE.KRW."},
      {"child out of range", [](IntermediateFiles& f) { f.marriages[0].first_child = 32000; },
       "File MARRIAGE.KRW is damaged: family 1 names a child who is not in PEOPLE.KRW."},
      {"brothers and sisters in a circle",
       [](IntermediateFiles& f) {
         // These two sibling links point at each other, so a walk along the brothers and sisters
         // would never end. The message reports it from person 3, which is people[2].
         f.people[2].next_sibling = 4;
         f.people[3].next_sibling = 3;
       },
       "File PEOPLE.KRW is damaged: the brothers and sisters listed after person 3 run in a circle (a child "
       "listed "
       "in two families?)."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    IntermediateFiles files = small_family().files();
    k.damage(files);
    write_file(folder_ / "PEOPLE.KRW", common::encode_people_file(files.people));
    write_file(folder_ / "MARRIAGE.KRW", common::encode_marriage_file(files.marriages));
    write_file(folder_ / "NAMES.KRW", files.names);
    write_file(folder_ / "INDIVGED.KRW", kOldDatabase);
    EXPECT_EQ(run(), 1);
    EXPECT_NE(screen_.find(std::string("\n\n") + k.message + "\n\n"), std::string::npos) << screen_;
    EXPECT_EQ(file("INDIVGED.KRW"), kOldDatabase);
  }

  // gedscan writes the first six bytes of a family before its children are looked up; stopped there, it
  // leaves a part record.
  for (const char* name : {"PEOPLE.KRW", "MARRIAGE.KRW"}) {
    SCOPED_TRACE(name);
    small_family().write_to(folder_);
    std::vector<std::uint8_t> bytes = file(name);
    // Six extra bytes leave a file length that the run refuses as not a whole number of records.
    bytes.insert(bytes.end(), 6, 0);
    write_file(folder_ / name, bytes);
    EXPECT_EQ(run(), 1);
    EXPECT_NE(screen_.find(std::string("File ") + name +
                           " is incomplete: its length is not a whole number of records.\n"),
              std::string::npos)
        << screen_;
    EXPECT_EQ(file("INDIVGED.KRW"), kOldDatabase);
  }
}

// A failed run leaves INDIVGED.KRW as it was: never deleted or half written, for krw to open.
TEST_F(RunTest, AFailedConversionLeavesThePreviousDatabaseAsItWas) {
  FamilyFiles f;
  const int pat = f.person("Pat", "Same");
  // A family whose husband and wife are the same person makes the pedigree-collapse step fail part
  // way. The folder must then hold only the four files it held before.
  f.family(pat, pat);
  f.write_to(folder_);
  write_file(folder_ / "INDIVGED.KRW", kOldDatabase);
  EXPECT_EQ(run(), 1);
  EXPECT_NE(screen_.find("Unable to remove the previous collapse."), std::string::npos);
  EXPECT_EQ(screen_.find("Conversion complete."), std::string::npos);
  EXPECT_EQ(file("INDIVGED.KRW"), kOldDatabase);
  EXPECT_EQ(folder_names(),
            (std::vector<std::string>{"INDIVGED.KRW", "MARRIAGE.KRW", "NAMES.KRW", "PEOPLE.KRW"}));
}

TEST_F(RunTest, ADatabaseThatCannotBeWrittenIsReportedAsAFailure) {
  small_family().write_to(folder_);
  // A directory under the database's name makes writing fail. The message gives the reason after
  // "(" and states that the old database is unchanged.
  fs::create_directory(folder_ / "INDIVGED.KRW");
  EXPECT_EQ(run(), 1);
  EXPECT_NE(screen_.find("Unable to write INDIVGED.KRW ("), std::string::npos) << screen_;
  EXPECT_NE(screen_.find("INDIVGED.KRW is as it was before this run."), std::string::npos) << screen_;
  EXPECT_EQ(screen_.find("Conversion complete."), std::string::npos);
  EXPECT_TRUE(fs::is_directory(folder_ / "INDIVGED.KRW"));
}

// The inputs are found under any mix of case. The database is written to the existing
// indivged.krw, and no second file named INDIVGED.KRW appears.
TEST_F(RunTest, FileNamesAreMatchedWithoutRegardToCase) {
  const IntermediateFiles files = small_family().files();
  write_file(folder_ / "people.krw", common::encode_people_file(files.people));
  write_file(folder_ / "Marriage.Krw", common::encode_marriage_file(files.marriages));
  write_file(folder_ / "names.KRW", files.names);
  write_file(folder_ / "indivged.krw", kOldDatabase);
  ASSERT_EQ(run(), 0) << screen_;
  EXPECT_EQ(file("indivged.krw"), convert(files).bytes);
  EXPECT_EQ(folder_names(),
            (std::vector<std::string>{"Marriage.Krw", "indivged.krw", "names.KRW", "people.krw"}));
}

TEST_F(RunTest, TheProgramConvertsTheCurrentFolderAndSignalsFailure) {
  const std::string program = std::string(KRW_BIN_DIR) + "/dbbuild";
  const std::string command =
      "cd '" + folder_.string() + "' && '" + program + "' unused arguments > screen.txt";
  // The first run happens in a folder with no inputs, so it must exit with 1. The second run,
  // after the family is written, must exit with 0.
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
  const std::vector<std::uint8_t> shown = file("screen.txt");
  EXPECT_NE(std::string(shown.begin(), shown.end()).find("File PEOPLE.KRW not found."), std::string::npos);
  small_family().write_to(folder_);
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  EXPECT_EQ(file("INDIVGED.KRW"), convert(small_family().files()).bytes);
}

// A terminal: "|" marks where a line is drawn over from its start.
class TerminalLog : public platform::PlainConsole {
 public:
  // Reporting a positioned console makes Screen redraw its counter line in place instead of
  // writing it once.
  bool positioned() const override { return true; }
  void clear() override { log += "<clear>"; }
  // Any call to put fails the test, since dbbuild only writes whole lines.
  void put(int, int, std::string_view) override { ADD_FAILURE() << "dbbuild places nothing"; }
  void redraw_line(std::string_view text) override { (log += "|") += text; }
  void line(std::string_view text) override { (log += text) += "\n"; }
  std::optional<std::string> read_line() override { return std::nullopt; }
  bool input_echoed() const override { return false; }
  std::string log;
};

// On the terminal the counter line first shows xxxxx, is redrawn at 256 and 512, and finally shows
// 600. The next line ends it with a newline. On a pipe only the final count is written, once.
TEST(Screen, RedrawsTheCounterInPlaceOnATerminalAndWritesItOnceElsewhere) {
  const auto count_to_600 = [](Screen& screen) {
    screen.open_counter_line("Processing record: ", " of  600 ");
    for (int i = 1; i <= 600; ++i) screen.set_counter(i);
    screen.line("Conversion complete. INDIVGED.KRW now ready for use.");
  };
  TerminalLog terminal;
  Screen on_terminal(terminal);
  count_to_600(on_terminal);
  EXPECT_EQ(terminal.log,
            "|Processing record: xxxxx of  600 "
            "|Processing record:   256 of  600 "
            "|Processing record:   512 of  600 "
            "|Processing record:   600 of  600 \n"
            "Conversion complete. INDIVGED.KRW now ready for use.\n");
  std::ostringstream out;
  platform::TextConsole pipe(out);
  Screen on_pipe(pipe);
  count_to_600(on_pipe);
  EXPECT_EQ(out.str(),
            "Processing record:   600 of  600 \n"
            "Conversion complete. INDIVGED.KRW now ready for use.\n");
}

}  // namespace
}  // namespace dbbuild::testing

#include "krw/export/export_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "krw/browse/family_page.h"
#include "tests/krw/run_rig.h"

namespace krw::gedcom_export {
namespace {

namespace fs = std::filesystem;
using krw::testing::attribute;
using Lines = std::vector<std::string>;

// Henry and Helen, the parents of John; John and Mary, the parents of Alice and Bob; Carl and Cora.
struct Rig : krw::testing::BrowserRig {
  common::RecordNumber henry, helen, john, mary, alice, bob, carl, cora;

  explicit Rig(int extra_couples = 0) {
    henry = family.person("Henry /Baker/", 'M');
    helen = family.person("Helen /Stone/", 'F');
    john = family.person("John /van der Berg/", 'M', {.birth = 18500305, .birth_place = "Leeds, Yorkshire"});
    mary = family.person("Mary Ann /Clark/", 'F');
    alice = family.person("Alice /Baker/", 'F');
    bob = family.person("Bob /Baker/", 'M');
    carl = family.person("Carl /Cole/", 'M');
    cora = family.person("Cora /Cole/", 'F');
    family.marry(henry, helen, {}, {john});
    family.marry(john, mary, {18750601, "Boston"}, {alice, bob});
    family.marry(carl, cora);
    for (int k = 0; k < extra_couples; ++k) {
      const auto husband = family.person("Johannes Wilhelm /Abernathy-Smith/", 'M',
                                         {.birth = 18500305, .birth_place = "Boston"});
      family.marry(husband, family.person("Margaretha /Vanderbilt/", 'F'), {18750612, "Boston, Suffolk"});
    }
    open();
    browse::draw_page(*run, 1, false);
    run->current_page = 1;
  }

  // Runs the command on the keys; all of them must be used.
  void export_on(std::string_view keys, std::string_view while_busy = {}) {
    console.type(keys);
    console.type_while_busy(while_busy);
    export_gedcom(*run);
    EXPECT_EQ(console.keys_left(), 0u);
  }

  const platform::Screen& at_key(std::size_t i) const { return console.screens_at_keys().at(i); }
  fs::path file() const { return folder.path() / "indivged.ged"; }
  Lines file_lines() const {
    Lines lines;
    const std::string text = folder.read("indivged.ged");
    for (std::size_t at = 0; at < text.size();) {
      const auto end = text.find("\r\n", at);
      lines.push_back(text.substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
  }
  Lines names_in_folder() const {
    Lines names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// The window from row 18 to the prompt line, drawn over the bottom of the page, with its texts at their
// places and each key letter in the highlight colour.
TEST(ExportCommand, TheOptionsWindowShowsItsTextsAtTheirPlaces) {
  Rig rig;
  const platform::Screen page = rig.screen;
  rig.export_on("\x1B");
  const platform::Screen& w = rig.at_key(0);
  EXPECT_EQ(w.row_text(18), "\xDA\xB4Gedcom Options\xC3" + std::string(62, '\xC4') + "\xBF");
  EXPECT_EQ(w.row_text(19), "\xB3" + std::string(78, ' ') + "\xB3");
  EXPECT_EQ(w.row_text(20, 2, 40), " Last name case: Unchanged             ");
  EXPECT_EQ(w.row_text(21, 2, 27), " Contents: All People     ");
  EXPECT_EQ(w.row_text(22, 2, 19), " Make gedcom file ");
  EXPECT_EQ(w.row_text(24, 2, 15), " [ESC] Cancel ");
  EXPECT_EQ(w.row_text(25), "\xC0" + std::string(78, '\xC4') + "\xD9");
  for (const auto& [row, col] : {std::pair{20, 3}, {21, 3}, {22, 3}, {24, 3}, {24, 7}}) {
    EXPECT_EQ(w.cell(row, col).attr, attribute(11, 7)) << row << "," << col;
  }
  for (const auto& [row, col] : {std::pair{20, 4}, {20, 19}, {21, 13}, {22, 4}, {24, 8}}) {
    EXPECT_EQ(w.cell(row, col).attr, attribute(1, 7)) << row << "," << col;
  }
  for (int row = 1; row < 18; ++row) EXPECT_EQ(w.row_text(row), page.row_text(row)) << row;

  // ESC: the page comes back as it was, nothing is written, and the cancel flag carries the answer.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rig.screen.row_text(row), page.row_text(row)) << row;
  EXPECT_EQ(rig.kit->window_count(), 0);
  EXPECT_TRUE(rig.run->printer.cancel);
  EXPECT_FALSE(fs::exists(rig.file()));
}

// Each key of the window and what it leaves on the screen; Last Wall Chart needs a chart in memory.
TEST(ExportCommand, KeysStepTheOptionsAndLastWallChartNeedsAChart) {
  struct Case {
    const char* keys;
    bool chart;
    const char* name_case;
    const char* contents;
    int beeps;
  };
  const Case cases[] = {
      {"L", false, "All Upper Case        ", "All People     ", 0},
      {"lL", false, "Capitalized Lower Case", "All People     ", 0},
      {"LLL", false, "Unchanged             ", "All People     ", 0},
      {"C", false, "Unchanged             ", "All People     ", 1},  // no chart: a beep
      {"CC", false, "Unchanged             ", "All People     ", 2},
      {"C", true, "Unchanged             ", "Last Wall Chart", 0},
      {"cC", true, "Unchanged             ", "All People     ", 0},
      {"X5\r\t", false, "Unchanged             ", "All People     ", 4},  // no keys of the window
  };
  for (const Case& c : cases) {
    Rig rig;
    if (c.chart) rig.run->chart.chart_row[static_cast<std::size_t>(rig.carl)] = 1;
    rig.export_on(std::string(c.keys) + "\x1B");
    const platform::Screen& last = rig.console.screens_at_keys().back();
    EXPECT_EQ(last.row_text(20, 19, 40), c.name_case) << c.keys;
    EXPECT_EQ(last.row_text(21, 13, 27), c.contents) << c.keys;
    EXPECT_EQ(rig.console.beeps(), c.beeps) << c.keys;
  }
}

// "M" writes the file with the options chosen: here the surnames in capitals and only the people of
// the chart (John, Mary and their children), their family alone.
TEST(ExportCommand, MakeWritesTheFileWithTheOptionsChosen) {
  Rig rig;
  for (const auto r : {rig.john, rig.mary, rig.alice, rig.bob}) {
    rig.run->chart.chart_row[static_cast<std::size_t>(r)] = 2;
  }
  rig.export_on("LCM");
  EXPECT_FALSE(rig.run->printer.cancel);
  EXPECT_EQ(rig.console.beeps(), 0);
  const Lines lines = rig.file_lines();
  Lines heads;
  Lines names;
  for (const std::string& line : lines) {
    if (line.starts_with("0 ")) heads.push_back(line);
    if (line.starts_with("1 NAME ")) names.push_back(line);
  }
  const long page = rig.run->tables.page_table[static_cast<std::size_t>(rig.john)];
  const auto indi = [](long n) { return "0 @I" + std::to_string(n) + "@ INDI"; };
  EXPECT_EQ(heads, (Lines{"0 HEAD", "0 @S1@ SUBM", indi(rig.john), indi(rig.mary), indi(rig.alice),
                          indi(rig.bob), "0 @F" + std::to_string(page) + "@ FAM", "0 TRLR"}));
  EXPECT_EQ(names, (Lines{"1 NAME Unknown", "1 NAME John  /VAN_DER_BERG/", "1 NAME Mary Ann /CLARK/",
                          "1 NAME Alice  /BAKER/", "1 NAME Bob  /BAKER/"}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "1 DATE 5 MAR 2024"), 1);  // the run's clock
  EXPECT_EQ(rig.names_in_folder(), Lines{"indivged.ged"});
}

// The counters of the prompt line: the record being written over its placeholder and the total, then
// the families in the same way.
TEST(ExportCommand, ProgressCountersOnThePromptLine) {
  Rig rig;
  rig.export_on("M");
  const long records = rig.run->db.record_count();
  const long families = rig.run->tables.last_page;
  ASSERT_EQ(records, 8);
  ASSERT_EQ(families, 3);
  EXPECT_EQ(rig.screen.row_text(25), padded(" Processing marriage record      3  of      3"));
  EXPECT_EQ(rig.screen.cell(25, 34).attr, attribute(1, 7));
  EXPECT_EQ(rig.kit->window_count(), 0);
  EXPECT_TRUE(rig.file_lines().size() > 20);

  // ESC while the records are written, at the fourth (keys before it are taken and ignored): the counter
  // shows where it stopped, the earlier file stays and nothing else is left.
  Rig stopped;
  stopped.folder.write("indivged.ged", "old\r\n");
  stopped.export_on("M", "abc\x1B");
  EXPECT_EQ(stopped.screen.row_text(25), padded(" Processing individual record      4  of      8"));
  EXPECT_TRUE(stopped.run->printer.cancel);
  EXPECT_EQ(stopped.folder.read("indivged.ged"), "old\r\n");
  EXPECT_EQ(stopped.names_in_folder(), Lines{"indivged.ged"});
}

// The lines of the notice window that reports a failed export, trimmed: from row 7 to the blank line
// above "Press any key to continue". Nothing when no notice is on the screen.
Lines notice_lines(const platform::Screen& screen) {
  Lines lines;
  for (int row = 7; row <= 24; ++row) {
    const std::string text = screen.row_text(row, 8, 73);
    const auto first = text.find_first_not_of(' ');
    const std::string line =
        first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (line == "Press any key to continue") {
      if (!lines.empty() && lines.back().empty()) lines.pop_back();
      return lines;
    }
    lines.push_back(line);
  }
  return {};
}

enum class Trouble { missing_folder, file_too_large, read_only, full_disk };

constexpr int kNoFileSystem = 77;

// Runs the export into a folder that fails in the way given and answers the notice with a key. Writes
// into `report`, a line each: the five lines of the notice; "kept", "none" or "changed" for the earlier
// file; the names the folder holds; "restored" when the screen is the page again, as before the export.
int export_into_trouble(Trouble trouble, const fs::path& report) {
  // Enough people for a file of more than the 1 KB and the 64 KB that these cases allow.
  Rig rig(trouble == Trouble::full_disk || trouble == Trouble::file_too_large ? 400 : 0);
  const fs::path work = rig.folder.path() / "work";
  fs::create_directory(work);
  rig.run->working_folder = work;
  const std::string old = "old\r\n";
  const auto write_old = [&] { return static_cast<bool>(std::ofstream(work / "indivged.ged") << old); };
  if (trouble == Trouble::missing_folder) {
    rig.run->working_folder = work / "gone";
  } else if (trouble == Trouble::file_too_large) {
    write_old();
  } else {
    // A small file system in a mount namespace of this process alone.
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return kNoFileSystem;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kNoFileSystem;
    if (::mount("tmpfs", work.c_str(), "tmpfs", 0, "size=64k") != 0) return kNoFileSystem;
    if (!write_old()) return kNoFileSystem;
    if (trouble == Trouble::read_only &&
        ::mount("tmpfs", work.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0) {
      return kNoFileSystem;
    }
  }
  if (trouble == Trouble::file_too_large) {
    // Every system limits the size of a file; this process refuses more than 1 KB.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited{};
    ::getrlimit(RLIMIT_FSIZE, &limited);
    limited.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  const platform::Screen page = rig.screen;
  rig.console.type("Mx");
  export_gedcom(*rig.run);

  std::ofstream out(report);
  for (const std::string& line : notice_lines(rig.console.screens_at_keys().back())) out << line << "\n";
  const fs::path earlier = rig.run->working_folder / "indivged.ged";
  out << (!fs::exists(earlier)                         ? "none"
          : testing_support::read_file(earlier) == old ? "kept"
                                                       : "changed")
      << "\n";
  if (fs::exists(rig.run->working_folder)) {
    for (const auto& entry : fs::directory_iterator(rig.run->working_folder)) {
      out << entry.path().filename().string() << " ";
    }
  }
  bool restored = rig.kit->window_count() == 0;
  for (int row = 1; row <= 24; ++row) restored = restored && rig.screen.row_text(row) == page.row_text(row);
  out << "\n" << (restored ? "restored" : "not restored") << "\n";
  return 0;
}

struct TroubleCase {
  Trouble trouble;
  std::string error;  // the second line of the notice
  std::string earlier;
};

// However the file system refuses the file, a window says what happened in the codes and texts of the
// device errors, and the earlier file stays as it was with nothing left beside it. Each case runs in a
// process of its own, which keeps its mounts and its file size limit. False when no file system could be
// mounted for the case.
bool check_trouble(const TroubleCase& c) {
  testing_support::TempFolder out;
  const fs::path report = out.path() / "report";
  const pid_t child = ::fork();
  EXPECT_GE(child, 0);
  if (child == 0) ::_exit(export_into_trouble(c.trouble, report));
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoFileSystem) return false;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  Lines got;
  std::ifstream in(report);
  for (std::string line; std::getline(in, line);) got.push_back(line);
  const bool kept = c.earlier == "kept";
  Lines expected = {"The GEDCOM file indivged.ged was not written:", c.error};
  if (kept) expected.insert(expected.end(), {"", "The indivged.ged written before is as it was."});
  expected.insert(expected.end(), {c.earlier, kept ? "indivged.ged " : "", "restored"});
  EXPECT_EQ(got, expected);
  return true;
}

TEST(ExportCommand, AMissingFolderOrARefusedWriteIsReported) {
  const TroubleCase cases[] = {
      {Trouble::missing_folder, "Error 76: Path not found", "none"},
      {Trouble::file_too_large, "Error 127: Unexpected error (File too large)", "kept"},
  };
  for (const TroubleCase& c : cases) EXPECT_TRUE(check_trouble(c)) << c.error;
}

TEST(ExportCommand, AReadOnlyOrFullDiskIsReported) {
  const TroubleCase cases[] = {
      {Trouble::read_only, "Error 70: Disk is write protected", "kept"},
      {Trouble::full_disk, "Error 61: Disk full", "kept"},
  };
  for (const TroubleCase& c : cases) {
    if (!check_trouble(c))
      GTEST_SKIP() << "no small file system can be mounted here (needs a mount namespace)";
  }
}

}  // namespace
}  // namespace krw::gedcom_export

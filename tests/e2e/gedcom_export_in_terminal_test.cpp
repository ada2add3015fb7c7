// The GEDCOM export as a person makes it: royal92 converted by the real gedscan and dbbuild, krw in an
// 80 x 25 tmux pane, "G", "L" for surnames in capitals and "M"; the file it writes converts back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "common/intermediate_records.h"
#include "testing/files.h"
#include "testing/gedcom_samples.h"
#include "testing/listing_problems.h"
#include "testing/temp_folder.h"
#include "testing/tmux_pane.h"
#include "testing/wait.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::TmuxPane;

// KRW_BIN_DIR names the folder of the built programs.
const std::string kBin = KRW_BIN_DIR;

// All output is discarded. The program's exit code is returned, or -1 when it did not exit
// normally, for instance when killed by a signal.
int run_in(const fs::path& folder, const std::string& command) {
  const int status = std::system(("cd '" + folder.string() + "' && " + command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// gedscan reads the GEDCOM path from standard input. dbbuild runs only when gedscan exits with 0;
// otherwise gedscan's code is returned.
int convert(const fs::path& folder, const fs::path& gedcom) {
  const int scanned = run_in(folder, "echo '" + gedcom.string() + "' | " + kBin + "/gedscan");
  return scanned != 0 ? scanned : run_in(folder, kBin + "/dbbuild");
}

// The search resumes one character after each match, so matches may overlap; "aa" occurs twice in
// "aaa".
std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(GedcomExportInTerminal, RoyalFamilyExportedFromThePageConvertsBack) {
  SKIP_WITHOUT_GEDCOM_SAMPLES();
  TempFolder first;
  ASSERT_EQ(convert(first.path(), testing_support::gedcom_sample("royal92.ged")), 0);
  // An older export is already in place, so the wait below must see the new file replace it, not
  // merely a file existing.
  first.write("indivged.ged", "an export of before\r\n");

  TmuxPane pane(first.path());
  pane.run(kBin + "/krw; echo EXIT=$?");
  ASSERT_TRUE(pane.wait_for(" Press any key ")) << pane.screen();
  pane.type("x");
  ASSERT_TRUE(pane.wait_for("Page     1")) << pane.screen();
  // The page is kept so that the screen after the export can be compared with it.
  const std::string page = pane.screen();
  pane.type("g");
  ASSERT_TRUE(pane.wait_for("Gedcom Options")) << pane.screen();
  // Both options start at their defaults; "l" changes only the case of last names.
  EXPECT_NE(pane.screen().find("Last name case: Unchanged"), std::string::npos) << pane.screen();
  EXPECT_NE(pane.screen().find("Contents: All People"), std::string::npos) << pane.screen();
  pane.type("l");
  ASSERT_TRUE(pane.wait_for("Last name case: All Upper Case")) << pane.screen();
  pane.type("m");
  // The file is put in place whole once it is complete; the page comes back as it was.
  ASSERT_TRUE(testing_support::wait_until(
      [&] { return read_file(first.path() / "indivged.ged").ends_with("0 TRLR\r\n"); }, 60))
      << pane.screen();
  // Called without a timeout, so wait_until uses its own default.
  ASSERT_TRUE(testing_support::wait_until([&] { return pane.screen() == page; })) << pane.screen();
  pane.type("q");
  ASSERT_TRUE(pane.wait_for("EXIT=0")) << pane.screen();

  const std::string exported = read_file(first.path() / "indivged.ged");
  // Lines end in CR LF, and the surname appears only in capitals, as "L" chose.
  EXPECT_TRUE(exported.starts_with("0 HEAD\r\n1 SOUR KRWEXPRT\r\n")) << exported.substr(0, 200);
  EXPECT_NE(exported.find("\r\n1 NAME Victoria  /HANOVER/\r\n"), std::string::npos);
  EXPECT_EQ(exported.find("/Hanover/"), std::string::npos);

  TempFolder second;
  // The export is converted in a folder of its own, so nothing from the first conversion can be
  // read by mistake.
  ASSERT_EQ(convert(second.path(), first.path() / "indivged.ged"), 0);
  // An empty map means the second conversion's listing reports no problem that the first did not.
  EXPECT_EQ(testing_support::new_problems(read_file(first.path() / "OUTPUT.LST"),
                                          read_file(second.path() / "OUTPUT.LST")),
            (std::map<std::string, int>{}));
  // Each INDI record in the export becomes one person record, and each FAM record one marriage
  // record.
  EXPECT_EQ(read_file(second.path() / "PEOPLE.KRW").size(),
            count_of(exported, "@ INDI\r\n") * common::kPersonRecordSize);
  EXPECT_EQ(read_file(second.path() / "MARRIAGE.KRW").size(),
            count_of(exported, "@ FAM\r\n") * common::kMarriageRecordSize);
  // The export keeps every family of the first database.
  EXPECT_EQ(read_file(second.path() / "MARRIAGE.KRW").size(),
            read_file(first.path() / "MARRIAGE.KRW").size());
}

}  // namespace

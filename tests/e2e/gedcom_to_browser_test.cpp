// The whole road of a family history: the real gedscan and dbbuild programs convert each public GEDCOM
// file in a working folder of their own, and the browser opens the database and shows every page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "common/file_io.h"
#include "common/intermediate_records.h"
#include "common/link_check.h"
#include "krw/app/start_up.h"
#include "krw/data/tables.h"
#include "platform/memory_console.h"
#include "testing/gedcom_samples.h"
#include "testing/temp_folder.h"

namespace {

const std::string kBin = KRW_BIN_DIR;

// Returns the exit code, or -1 when the command did not exit normally; all output is discarded.
int run_in(const std::filesystem::path& folder, const std::string& command) {
  const int status = std::system(("cd '" + folder.string() + "' && " + command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A sample file with the numbers of people and families that gedscan must write for it.
struct Case {
  const char* file;
  int people;
  int families;
};

// Lets test messages name the sample file instead of printing the struct's bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.file; }

class GedcomToBrowser : public ::testing::TestWithParam<Case> {};

TEST_P(GedcomToBrowser, ConvertsAndEveryPageOpens) {
  SKIP_WITHOUT_GEDCOM_SAMPLES();
  const Case& c = GetParam();
  testing_support::TempFolder work;
  ASSERT_EQ(run_in(work.path(),
                   "echo '" + testing_support::gedcom_sample(c.file).string() + "' | " + kBin + "/gedscan"),
            0);
  ASSERT_EQ(run_in(work.path(), kBin + "/dbbuild"), 0);

  const auto people = common::read_whole_file(work.path() / "PEOPLE.KRW");
  const auto marriages = common::read_whole_file(work.path() / "MARRIAGE.KRW");
  const auto database = common::read_whole_file(work.path() / "INDIVGED.KRW");
  ASSERT_TRUE(people && marriages && database);
  // Each file's size must be exactly the expected count times its record size.
  EXPECT_EQ(people->size(), c.people * common::kPersonRecordSize);
  EXPECT_EQ(marriages->size(), c.families * common::kMarriageRecordSize);
  const auto problems = common::link_problems(*database, c.people);
  // Google Test evaluates the streamed message only on failure, so front() is reached only when
  // the list is not empty.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // What krw checks at start-up, without PEOPLE.KRW: a sound database is never reported as damaged.
  const auto found_by_krw = common::link_problems(*database);
  EXPECT_TRUE(found_by_krw.empty()) << found_by_krw.front();

  // Every page in turn, from page 1 round to page 1 again.
  const krw::data::Tables tables = krw::data::build_tables(krw::data::Database(*database, {}));
  ASSERT_GT(tables.last_page, 0);
  platform::MemoryConsole console;
  // "x" leaves the opening screen, one N per page steps from page 1 past the last page back to
  // page 1, and Q quits.
  console.type("x" + std::string(static_cast<std::size_t>(tables.last_page), 'N') + "Q");
  const auto clock = [] { return platform::LocalTime{2026, 12, 12, 12, 0, 0}; };
  EXPECT_EQ(krw::app::run({}, console, {work.path(), {}}, clock), 0);
  const auto& screens = console.screens_at_keys();
  // One screen per key: with 3 pages that is x, three N's and Q, so 5. screens[n] is the page
  // shown when the nth N was read.
  ASSERT_EQ(screens.size(), static_cast<std::size_t>(tables.last_page) + 2);
  for (int page = 1; page <= tables.last_page; ++page) {
    // The number is right-aligned in five places: page 12 gives "Page    12".
    const std::string label =
        "Page " + std::string(5 - std::to_string(page).size(), ' ') + std::to_string(page);
    ASSERT_EQ(screens[static_cast<std::size_t>(page)].row_text(23, 35, 44), label);
  }
  // The screen read with Q shows that stepping past the last page wraps round to page 1.
  EXPECT_EQ(screens.back().row_text(23, 35, 44), "Page     1");
}

INSTANTIATE_TEST_SUITE_P(SharedFiles, GedcomToBrowser,
                         ::testing::Values(Case{"royal92.ged", 3010, 1422}, Case{"pres2020.ged", 2322, 1115},
                                           Case{"TGC551.ged", 15, 7}, Case{"TGC551LF.ged", 15, 7},
                                           Case{"TGC55C.ged", 15, 7}, Case{"TGC55CLF.ged", 15, 7},
                                           Case{"allged.ged", 8, 4}, Case{"ANSEL.GED", 35, 1},
                                           Case{"unicode-littleendian-crlf.ged", 35, 1},
                                           Case{"555SAMPLE.GED", 3, 2}, Case{"555SAMPLE16BE.GED", 3, 2},
                                           Case{"555SAMPLE16LE.GED", 3, 2}, Case{"Simpsons.ged", 11, 3}),
                         [](const auto& param_info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "royal92.ged" becomes "royal92_ged".
                           std::string name = param_info.param.file;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// Accented names keep their letters from the GEDCOM file to the screen, whatever the file's character set.
TEST(GedcomToBrowser, AccentedNamesArriveInTheBrowser) {
  // The same given name and surname, written in each file's own character set.
  const std::pair<const char*, std::string> files[] = {
      {"UTF-8", "Jos\xC3\xA9 /M\xC3\xBCller/"},
      {"ANSEL",
       "Jos\xE2"
       "e /M\xE8"
       "uller/"},
  };
  for (const auto& [charset, name] : files) {
    testing_support::TempFolder work;
    // A minimal GEDCOM file with one family, declaring the character set after CHAR.
    std::ofstream(work.path() / "family.ged", std::ios::binary)
        << "0 HEAD\r\n1 SOUR TEST\r\n1 SUBM @U1@\r\n1 GEDC\r\n2 VERS 5.5.1\r\n2 FORM LINEAGE-LINKED\r\n1 "
           "CHAR "
        << charset << "\r\n0 @U1@ SUBM\r\n1 NAME Tester\r\n0 @I1@ INDI\r\n1 NAME " << name
        << "\r\n1 SEX M\r\n1 FAMS @F1@\r\n0 @I2@ INDI\r\n1 NAME Ana /Ruiz/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
           "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n0 TRLR\r\n";
    ASSERT_EQ(run_in(work.path(), "echo family.ged | " + kBin + "/gedscan"), 0) << charset;
    ASSERT_EQ(run_in(work.path(), kBin + "/dbbuild"), 0) << charset;
    platform::MemoryConsole console;
    console.type("xQ");
    EXPECT_EQ(krw::app::run({}, console, {work.path(), {}}, [] { return platform::LocalTime{}; }), 0);
    // The page that is on screen when Q is read.
    const platform::Screen& page = console.screens_at_keys()[1];
    // Both names must show the same screen bytes whatever the file's character set, with the
    // surname in capitals.
    EXPECT_EQ(page.row_text(9, 14, 28), "     Jos\x82      ") << charset;
    EXPECT_EQ(page.row_text(11, 14, 28), "    M\x9ALLER     ") << charset;
  }
}

// A file that gedscan cannot finish (Queen.ged names children it does not hold) leaves nothing that
// dbbuild would take for a family, and a database already there stays as it was.
TEST(GedcomToBrowser, AStoppedConversionLeavesThePreviousDatabase) {
  SKIP_WITHOUT_GEDCOM_SAMPLES();
  testing_support::TempFolder work;
  // A first, complete conversion leaves a database for the failed one to leave alone.
  ASSERT_EQ(run_in(work.path(), "echo '" + testing_support::gedcom_sample("Simpsons.ged").string() + "' | " +
                                    kBin + "/gedscan"),
            0);
  ASSERT_EQ(run_in(work.path(), kBin + "/dbbuild"), 0);
  const auto before = common::read_whole_file(work.path() / "INDIVGED.KRW");
  ASSERT_TRUE(before);

  EXPECT_EQ(run_in(work.path(), "echo '" + testing_support::gedcom_sample("Queen.ged").string() + "' | " +
                                    kBin + "/gedscan"),
            1);
  // dbbuild must refuse what gedscan left behind, and the database's bytes must match those read
  // before.
  EXPECT_EQ(run_in(work.path(), kBin + "/dbbuild"), 1);
  EXPECT_EQ(common::read_whole_file(work.path() / "INDIVGED.KRW"), before);
}

}  // namespace

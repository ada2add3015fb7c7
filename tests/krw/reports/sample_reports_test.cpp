// The group sheets and the register of a real family history: royal92.ged converted by the real gedscan
// and dbbuild programs, with the pedigree collapses that its many marriages between cousins give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/blanks.h"
#include "common/file_io.h"
#include "krw/data/record_text.h"
#include "krw/reports/group_sheet.h"
#include "krw/reports/register_plan.h"
#include "testing/gedcom_samples.h"
#include "testing/temp_folder.h"

namespace krw::reports {
namespace {

int run_in(const std::filesystem::path& folder, const std::string& command) {
  const int status = std::system(("cd '" + folder.string() + "' && " + command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Royal : ::testing::Test {
  void SetUp() override {
    SKIP_WITHOUT_GEDCOM_SAMPLES();
    const std::string bin = KRW_BIN_DIR;
    ASSERT_EQ(run_in(work.path(), "echo '" + testing_support::gedcom_sample("royal92.ged").string() + "' | " +
                                      bin + "/gedscan"),
              0);
    ASSERT_EQ(run_in(work.path(), bin + "/dbbuild"), 0);
    db = data::Database(*common::read_whole_file(work.path() / "INDIVGED.KRW"),
                        *common::read_whole_file(work.path() / "NAMES.KRW"));
    tables = data::build_tables(db);
  }

  testing_support::TempFolder work;
  data::Database db;
  data::Tables tables;
};

TEST_F(Royal, TheRegisterOfTheFirstPersonReachesAllHerDescendants) {
  const RegisterPlan plan = plan_register(db, tables, 1);
  ASSERT_FALSE(plan.too_large);
  const RegisterTables t = plan.tables(db.record_count(), plan.paragraph_count());
  // Every record of the register that holds a number: a child married twice has two.
  long numbered = 0;
  for (long r = 1; r <= db.record_count(); ++r) numbered += t.number_of(r) != 0 ? 1 : 0;
  EXPECT_EQ(numbered, 355);
  // Every child of every paragraph is in the register, numbered once however often it is reached.
  for (const auto& g : plan.generations) {
    for (const auto& p : g.paragraphs) {
      for (long c = data::fetch_record(db, p.record).first_child; c != 0; c = tables.next_sibling_table[c]) {
        EXPECT_NE(t.number_of(c), 0) << c;
      }
    }
  }
}

TEST_F(Royal, EveryMarriedChildShowsTheFirstSpouse) {
  // The first spouse of a child, from the records as stored: the first record's spouse, or the spouse of
  // its collapse copy when the collapse pass split it.
  auto first_spouse = [&](long child) -> long {
    const common::IndividualRecord r = db.read_record(child);
    if (r.spouse != 0) return r.spouse;
    if (r.collapse_link > 0) return db.read_record(r.collapse_link).spouse;
    return 0;
  };
  int married_children = 0;
  for (long page = 1; page <= tables.last_page; ++page) {
    const browse::PageState state = browse::load_page(db, tables, page);
    const auto lines = group_sheet_pages(db, tables, state, page);
    std::vector<std::string> rows;
    for (const auto& p : lines) rows.insert(rows.end(), p.begin(), p.end());
    std::size_t at = 22;  // the first line of the first child row
    for (long c = state.husband.first_child; c != 0; c = db.read_record(c).next_sibling) {
      const long spouse = first_spouse(c);
      const std::string name = data::full_name(db, data::fetch_record(db, spouse), 25);
      if (spouse != 0 && !common::trim(name).empty()) {
        ++married_children;
        EXPECT_EQ(rows.at(at + 1).substr(71, 25), name) << "page " << page << ", child " << c;
      }
      at += 3;
      // The note, the next page's top and its heading.
      if (at < rows.size() && rows[at] == "Children continued on next page") at += 5;
    }
  }
  EXPECT_GT(married_children, 500);
}

TEST_F(Royal, AlbertOnVictoriasSheetIsRecord2) {
  const browse::PageState state = browse::load_page(db, tables, tables.page_table[1]);
  ASSERT_EQ(state.wife_number, 1);
  ASSERT_NE(state.husband_number, 2);  // the collapse copy that is her husband
  const auto lines = group_sheet_pages(db, tables, state, tables.page_table[1]).at(0);
  EXPECT_EQ(lines[0].substr(11, 6), "Albert");
  EXPECT_EQ(lines[8].substr(17, 2), "2 ");
}

}  // namespace
}  // namespace krw::reports

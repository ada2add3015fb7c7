/*
 * Checks load_page, which builds a PageState from the database and its tables without drawing
 * anything: the husband's record, the pages of both partners' parents, their other marriages, and
 * the child lines with each child's own page. Page numbers are read back out of text fields by
 * page_number_in and child_own_page, which take only whole fields of digits.
 */
#include "krw/browse/page_state.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/krw/run_rig.h"

namespace krw::browse {
namespace {

// Pages: 1 Hal+Hannah (Joe's parents), 2 Wes+Wanda (Meg's parents), 3 Joe+Meg with Kim (married on page
// 4), Lou (unmarried) and Max (married on page 5), 6 Joe and Nan, 7 Olaf and Meg.
TEST(PageState, APageIsLoadedFromTheTablesAlone) {
  testing_support::FamilyBuilder f;
  const auto hal = f.person("Hal /Joy/", 'M');
  const auto hannah = f.person("Hannah /Lee/", 'F');
  const auto wes = f.person("Wes /Meade/", 'M');
  const auto wanda = f.person("Wanda /Nye/", 'F');
  const auto joe = f.person("Joe /Joy/", 'M');
  const auto meg = f.person("Meg /Meade/", 'F');
  const auto kim = f.person("Kim /Joy/", 'F');
  const auto lou = f.person("Lou /Joy/", 'M');
  const auto max = f.person("Max /Joy/", 'M');
  f.marry(hal, hannah, {}, {joe});
  f.marry(wes, wanda, {}, {meg});
  f.marry(joe, meg, {}, {kim, lou, max});
  f.marry(f.person("Ken /Kerr/", 'M'), kim);
  f.marry(max, f.person("Mia /Moss/", 'F'));
  f.marry(joe, f.person("Nan /Nash/", 'F'));
  f.marry(f.person("Olaf /Orr/", 'M'), meg);
  const data::Database db = testing::database_of(f);
  const data::Tables t = data::build_tables(db);

  struct Case {
    long page;
    long husband;
    std::optional<long> husband_parents, wife_parents, husband_other, wife_other;
    std::vector<long> child_pages;
  };
  // Lou never married, so his own page is 0. Page 6's husband is record 13 rather than joe, and
  // its wife has no parents or other marriage.
  const Case cases[] = {
      {3, joe, 1, 2, 6, 7, {4, 0, 5}},
      // From a later marriage the other marriage leads back to the first.
      {6, 13, 1, std::nullopt, 3, std::nullopt, {}},
      {1, hal, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {3}},
      // No such page: nothing on it.
      {99, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    const PageState p = load_page(db, t, c.page);
    EXPECT_EQ(p.husband_number, c.husband) << c.page;
    EXPECT_EQ(p.husband_parents_page, c.husband_parents) << c.page;
    EXPECT_EQ(p.wife_parents_page, c.wife_parents) << c.page;
    EXPECT_EQ(p.husband_other_page, c.husband_other) << c.page;
    EXPECT_EQ(p.wife_other_page, c.wife_other) << c.page;
    std::vector<long> child_pages;
    for (const std::string& line : p.child_lines) child_pages.push_back(child_own_page(line));
    EXPECT_EQ(child_pages, c.child_pages) << c.page;
    // Each child line has its record next to it.
    EXPECT_EQ(p.child_records.size(), p.child_lines.size()) << c.page;
  }
}

// Only a field of digits padded with blanks gives a number; blanks, stray letters, signs and empty
// text all give 0, and so does a child line too short to hold the field.
TEST(PageState, PageNumbersAreReadBackOnlyFromWholeFields) {
  const std::pair<const char*, long> cases[] = {
      {"   12", 12}, {"    0", 0}, {"     ", 0}, {"12345", 12345}, {"  1x2", 0}, {"   -5", 0}, {"", 0},
  };
  for (const auto& [field, page] : cases) EXPECT_EQ(page_number_in(field), page) << field;
  EXPECT_EQ(child_own_page("too short"), 0);
}

}  // namespace
}  // namespace krw::browse

/*
 * Builds a family and a chart model in which each kind of person box occurs, and checks the five
 * lines that person_box draws for a record against what a printer with the kWallAscii translation
 * would print. BoxFamily places its records on the chart and builds the database and tables once,
 * so each test starts from the same layout and may then move records. Each box is drawn from a
 * PrintedChart made of the database, the tables, the chart and a chart type. The BoxOptions
 * fields, as the cases use them, are the cell width, whether dates are drawn, whether the
 * other-marriage reference is drawn, and the cross-reference choice: -1 for the family page, 1 for
 * the first record number, 0 for none.
 */
#include "krw/wallchart/person_box.h"

#include <gtest/gtest.h>

#include "krw/print/line_output.h"
#include "tests/krw/run_rig.h"
#include "tests/krw/wallchart/wall_print_rig.h"

namespace krw::wallchart {
namespace {

using testing_support::FamilyBuilder;

// Eleven couples before John and Mary, so that theirs is family page 12; John's parents are on page 13.
// Paul married twice (Rose, then Ruth: his other-marriage record), and Carl is a split record whose
// collapse copy carries his marriage to Dora.
struct BoxFamily {
  BoxFamily() {
    // These eleven couples must be married before John and Mary, because that order is what puts
    // their family on page 12 and John's parents on page 13.
    for (int n = 1; n <= 11; ++n) {
      const auto h = family.person("H" + std::to_string(n) + " /Filler/", 'M');
      const auto w = family.person("W" + std::to_string(n) + " /Filler/", 'F');
      family.marry(h, w);
    }
    john = family.person("John /Baker/", 'M', {.birth = 18500315, .death = 19100000});
    mary = family.person("Mary /Clark/", 'F');
    const auto henry = family.person("Henry /Baker/", 'M');
    const auto helen = family.person("Helen /Stone/", 'F');
    const auto alice = family.person("Alice /Baker/", 'F');
    family.marry(henry, helen, {}, {john});
    family.marry(john, mary, {}, {alice});
    paul = family.person("Paul /Moss/", 'M');
    const auto rose = family.person("Rose /Hill/", 'F');
    const auto ruth = family.person("Ruth /Dale/", 'F');
    family.marry(paul, rose);
    // The husband record of this second marriage is Paul's other-marriage record, which gets its
    // own place and box.
    paul_again = family.marry(paul, ruth).husband;
    carl = family.person("Carl /Lee/", 'M', {.birth = 18000000, .death = 18700000});
    const auto dora = family.person("Dora /Fox/", 'F');
    family.marry(carl, dora);
    // The copy is the record that carries Carl's marriage to Dora, and its box shows where Carl
    // stands.
    carl_copy = family.split(carl);
    // The database and tables are built only after every person and marriage exists, so family
    // changes made later would not reach them.
    db = krw::testing::database_of(family);
    tables = data::build_tables(db);

    // chart_row and chart_col are indexed by record number, so the model is sized by the record
    // count and place casts each number to an index.
    chart = ChartModel(static_cast<int>(db.record_count()));
    const auto place = [this](int n, int row, int col) {
      chart.chart_row[static_cast<std::size_t>(n)] = row;
      chart.chart_col[static_cast<std::size_t>(n)] = col;
    };
    place(henry, 1, 1);
    place(helen, 1, 2);
    place(john, 2, 1);
    place(mary, 2, 2);
    place(alice, 3, 1);
    place(paul, 5, 3);
    place(rose, 5, 4);
    place(ruth, 6, 2);
    place(paul_again, 6, 3);
    // Carl's row and column have four digits each. His copy's top edge shows them in
    // five-character fields, as "R1234" and "C5678".
    place(carl, 1234, 5678);
    place(carl_copy, 7, 9);
    place(dora, 7, 10);
    recount(chart);
  }

  FamilyBuilder family;
  common::RecordNumber john = 0, mary = 0, paul = 0, paul_again = 0, carl = 0, carl_copy = 0;
  data::Database db;
  data::Tables tables;
  ChartModel chart;
};

// The box as the kWallAscii printer prints it.
std::vector<std::string> printed_box(const std::array<std::string, 5>& box) {
  print::PrinterSettings ascii;
  // Going through the printer's translation lets each expected line be written in the translated
  // characters: corners, tees and the couple joins all appear as plain letters and signs.
  ascii.translation = testing::kWallAscii;
  std::vector<std::string> lines;
  for (const std::string& line : box) lines.push_back(print::printable(ascii, line));
  return lines;
}

TEST(PersonBox, EdgesNamesAndCornerTexts) {
  BoxFamily f;
  struct Case {
    const char* what;
    int record;
    BoxOptions options;
    ChartType type;
    std::vector<std::string> lines;
  };
  // This is the baseline for most cases: an 11-character cell, dates on, the other-marriage
  // reference on, and the family page as the cross reference.
  const BoxOptions standard{11, true, true, -1};
  const Case cases[] = {
      {"father on the chart, wife to the right, children, family page 12",
       f.john,
       standard,
       ChartType::descendants,
       {"r12--^----v", "|  John   [", "|         [", "|  BAKER  [", "L1850v1910^"}},
      {"without dates",
       f.john,
       {11, false, true, -1},
       ChartType::descendants,
       {"r12--^----v", "|  John   [", "|         [", "|  BAKER  [", "L----v----^"}},
      {"the first record number",
       f.john,
       {11, true, true, 1},
       ChartType::descendants,
       {"r23--^----v", "|  John   [", "|         [", "|  BAKER  [", "L1850v1910^"}},
      {"no cross reference",
       f.john,
       {11, true, true, 0},
       ChartType::all_people,
       {"r----^----v", "|  John   [", "|         [", "|  BAKER  [", "L1850v1910^"}},
      {"an ancestor chart joins no couple and drops a line from both",
       f.john,
       standard,
       ChartType::ancestors,
       {"r12--^----7", "|  John   |", "|         |", "|  BAKER  |", "L1850v1910J"}},
      {"husband to the left",
       f.mary,
       standard,
       ChartType::descendants,
       {"v12-------7", "]  Mary   |", "]         |", "]  CLARK  |", "^---------J"}},
      {"a wider cell",
       f.john,
       {13, true, true, -1},
       ChartType::descendants,
       {"r12---^-----v", "|   John    [", "|           [", "|   BAKER   [", "L1850-v-1910^"}},
      {"the first of two marriages",
       f.paul,
       standard,
       ChartType::descendants,
       {"r14----OM-v", "|  Paul   [", "|         [", "|  MOSS   [", "L---------^"}},
      {"the other-marriage record",
       f.paul_again,
       standard,
       ChartType::descendants,
       {"v15----OM-7", "]  Paul   |", "]         |", "]  MOSS   |", "^---------J"}},
      {"the other-marriage record, the first record number",
       f.paul_again,
       {11, true, true, 1},
       ChartType::descendants,
       {"v28----OM-7", "]  Paul   |", "]         |", "]  MOSS   |", "^---------J"}},
      {"no other-marriage reference",
       f.paul,
       {11, true, false, -1},
       ChartType::descendants,
       {"r14-------v", "|  Paul   [", "|         [", "|  MOSS   [", "L---------^"}},
      {"a collapse copy: its split record's row and column, five characters each",
       f.carl_copy,
       standard,
       ChartType::descendants,
       {"R1234-C5678", "|  Carl   [", "|         [", "|   LEE   [", "L1800-1870^"}},
      {"the split record: its copy's row and column",
       f.carl,
       standard,
       ChartType::descendants,
       {"r16-------7", "|  Carl   |", "|         |", "|   LEE   |", "LR7-----C9J"}},
  };
  for (const Case& c : cases) {
    // Each case draws the record's box for its own chart type, because the same record is framed
    // differently on an ancestor chart.
    const std::array<std::string, 5> box = person_box({f.db, f.tables, f.chart, c.type}, c.options, c.record);
    EXPECT_EQ(printed_box(box), c.lines) << c.what;
  }
}

TEST(PersonBox, ACollapseLinkToARecordOffTheChartPointsNowhereAndIsNotShown) {
  BoxFamily f;
  // Laid out without collapses: the copy stands on the chart, its split record does not, and the other
  // way round.
  const PrintedChart printed{f.db, f.tables, f.chart, ChartType::descendants};
  // Row and column 0 take Carl off the chart. His copy then shows its own number, 16, instead of
  // an R/C link.
  f.chart.chart_row[static_cast<std::size_t>(f.carl)] = 0;
  f.chart.chart_col[static_cast<std::size_t>(f.carl)] = 0;
  EXPECT_EQ(
      printed_box(person_box(printed, {11, true, true, -1}, f.carl_copy)),
      (std::vector<std::string>{"r16-------v", "|  Carl   [", "|         [", "|   LEE   [", "L1800-1870^"}));
  f.chart.chart_row[static_cast<std::size_t>(f.carl)] = 1;
  f.chart.chart_col[static_cast<std::size_t>(f.carl)] = 1;
  // Now the copy is off the chart, and Carl's bottom edge loses the "R7" and "C9" it shows when
  // the copy is placed.
  f.chart.chart_row[static_cast<std::size_t>(f.carl_copy)] = 0;
  EXPECT_EQ(
      printed_box(person_box(printed, {11, true, true, -1}, f.carl)),
      (std::vector<std::string>{"r16-------7", "|  Carl   |", "|         |", "|   LEE   |", "L1800-1870J"}));
}

TEST(PersonBox, ReferencesLongerThanTheirCornerAreCutInsideTheFrame) {
  BoxFamily f;
  // With five digits each, "R12345" and "C23456" would need 13 characters. An 11-wide cell keeps
  // four digits of each: "R1234-C2345".
  f.chart.chart_row[static_cast<std::size_t>(f.carl)] = 12345;
  f.chart.chart_col[static_cast<std::size_t>(f.carl)] = 23456;
  recount(f.chart);
  const PrintedChart printed{f.db, f.tables, f.chart, ChartType::descendants};
  EXPECT_EQ(printed_box(person_box(printed, {11, true, true, -1}, f.carl_copy))[0], "R1234-C2345");
  // In a wider cell they fit, in the corner's place.
  EXPECT_EQ(printed_box(person_box(printed, {13, true, true, -1}, f.carl_copy))[0], "R12345-C23456");
  // At every width, including the one where the references are cut, each line must be exactly the
  // cell width, so nothing spills past the frame.
  for (int cw : {11, 12, 13, 20}) {
    for (const std::string& line : person_box(printed, {cw, true, true, -1}, f.carl_copy)) {
      EXPECT_EQ(line.size(), static_cast<std::size_t>(cw));
    }
  }
}

}  // namespace
}  // namespace krw::wallchart

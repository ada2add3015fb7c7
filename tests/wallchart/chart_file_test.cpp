/*
 * Tests the chart position file. It holds each record's row then column as signed 16-bit
 * little-endian numbers, four bytes per record, with index 0 left out. Reading fills a chart given
 * for its record count, keeps that chart's values for records the bytes do not fully cover, and
 * flags a short file. recount derives max_row and max_col.
 */
#include "krw/wallchart/layout/chart_file.h"

#include <gtest/gtest.h>

#include <string>

namespace krw::wallchart {
namespace {

// Index 0 is unused. Record 2, at row 0, is not on the chart but still has its column saved.
ChartModel three_records() {
  ChartModel chart(3);
  chart.chart_row = {0, 2, 0, 1};
  chart.chart_col = {0, 300, 0, 7};
  recount(chart);
  return chart;
}

TEST(ChartFile, HoldsRowThenColumnOfEveryRecordInSixteenBitsLittleEndian) {
  const auto bytes = chart_file_bytes(three_records());
  ASSERT_TRUE(bytes);
  // Record 1 is row 2 and column 300 = 0x012C, so it is saved as 02 00 2C 01.
  EXPECT_EQ(*bytes, std::string("\x02\x00\x2C\x01\x00\x00\x00\x00\x01\x00\x07\x00", 12));
}

TEST(ChartFile, ReadsBackTheSamePositionsAndGridSize) {
  const ChartModel saved = three_records();
  const LoadedChart loaded = read_chart_file(*chart_file_bytes(saved), ChartModel(3));
  EXPECT_FALSE(loaded.short_file);
  EXPECT_EQ(loaded.chart, saved);
  EXPECT_EQ(loaded.chart.max_row, 2);
  EXPECT_EQ(loaded.chart.max_col, 300);
}

TEST(ChartFile, AFileThatEndsEarlyLoadsWhatItHoldsAndSaysSo) {
  ChartModel before(3);
  before.chart_row = {0, 9, 9, 9};
  before.chart_col = {0, 8, 8, 8};
  const std::string whole = *chart_file_bytes(three_records());
  // (bytes kept, short, row and column of record 3 afterwards)
  const struct {
    std::size_t length;
    bool short_file;
    int row3, col3;
  } cases[] = {{12, false, 1, 7}, {10, true, 9, 8}, {8, true, 9, 8}, {0, true, 9, 8}};
  for (const auto& c : cases) {
    const LoadedChart loaded = read_chart_file(whole.substr(0, c.length), before);
    EXPECT_EQ(loaded.short_file, c.short_file) << c.length;
    EXPECT_EQ(loaded.chart.row(3), c.row3) << c.length;
    EXPECT_EQ(loaded.chart.col(3), c.col3) << c.length;
  }
  // Bytes after the last record are ignored.
  const LoadedChart longer = read_chart_file(whole + "extra", before);
  EXPECT_FALSE(longer.short_file);
  EXPECT_EQ(longer.chart, three_records());
}

TEST(ChartFile, NumbersAreSigned) {
  // FE FF reads as -2 and 00 80 as -32768. max_row is still 1 although the only row is negative.
  const LoadedChart loaded = read_chart_file(std::string("\xFE\xFF\x00\x80", 4), ChartModel(1));
  EXPECT_EQ(loaded.chart.row(1), -2);
  EXPECT_EQ(loaded.chart.col(1), -32768);
  EXPECT_EQ(loaded.chart.max_row, 1);
}

TEST(ChartFile, AChartWiderThanSixteenBitsCannotBeSaved) {
  ChartModel chart(2);
  chart.chart_row = {0, 1, 1};
  chart.chart_col = {0, 1, 32767};
  EXPECT_TRUE(chart_file_bytes(chart));
  // 32768 does not fit in a signed 16-bit number, so the chart cannot be saved.
  chart.chart_col[2] = 32768;
  EXPECT_FALSE(chart_file_bytes(chart));
}

}  // namespace
}  // namespace krw::wallchart

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "krw/wallchart/layout/chart_model.h"

namespace krw::wallchart {

// The wall chart file: for records 1..N in turn, chart_row then chart_col as 16-bit signed little-endian
// integers, 4 x N bytes, no header. It does not say which database it belongs to.

// The file's bytes, or nothing when a position does not fit in 16 bits (a chart wider or deeper than
// 32767): such a chart cannot be saved.
std::optional<std::string> chart_file_bytes(const ChartModel& chart);

struct LoadedChart {
  // The positions of the file for the records it holds whole pairs for, the positions of `before` for
  // the rest; max_row and max_col recounted.
  ChartModel chart;
  // The file ends before the pair of some record: the chart file does not appear to match the database.
  bool short_file = false;
};

// Reads a chart file for a database of before.record_count() records. Bytes after the last record's pair
// are ignored; a last pair the file holds only in part counts as missing.
LoadedChart read_chart_file(std::string_view bytes, const ChartModel& before);

}  // namespace krw::wallchart

/*
 * Keeps the connector lines of a chart as a sparse grid. Each row's cells that hold a line
 * character are appended in column order to one shared list, and row_start_ records where each row
 * ends, so a lookup searches only that row. Rows must be added in order from row 1, by the
 * constructor from memory or by read_connectors from disk.
 */
#include "krw/wallchart/connector_grid.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

#include "krw/wallchart/layout/line_file.h"
#include "platform/files.h"

namespace krw::wallchart {
namespace {

// The seven line characters; any other byte is not kept.
bool line_character(char c) {
  switch (c) {
    case lines::vertical:
    case lines::down_right:
    case lines::down_horizontal:
    case lines::down_left:
    case lines::horizontal:
    case lines::up_right:
    case lines::up_left: return true;
    default: return false;
  }
}

}  // namespace

ConnectorGrid::ConnectorGrid(std::string_view bytes, int rows, int cols)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)) {
  const auto width = static_cast<std::size_t>(cols_);
  for (int r = 0; r < rows_; ++r) {
    const std::size_t at = static_cast<std::size_t>(r) * width;
    // A row starting past the end of the bytes still gets its row_start_ entry with no cells, so
    // the rows below stay indexed; a row cut short keeps the cells it has.
    add_row(at < bytes.size() ? bytes.substr(at, width) : std::string_view());
  }
}

void ConnectorGrid::add_row(std::string_view row) {
  for (std::size_t c = 0; c < row.size(); ++c) {
    // Columns are stored from 1: byte 0 of the row is column 1.
    if (line_character(row[c])) cells_.push_back({static_cast<std::int32_t>(c + 1), row[c]});
  }
  // Pushed even for a row with no cells, so row_start_ holds one entry more than the rows added.
  row_start_.push_back(cells_.size());
}

char ConnectorGrid::at(int row, int col) const {
  if (row < 1 || row > rows_ || col < 1 || col > cols_) return ' ';
  const auto first =
      cells_.begin() + static_cast<std::ptrdiff_t>(row_start_[static_cast<std::size_t>(row - 1)]);
  const auto last = cells_.begin() + static_cast<std::ptrdiff_t>(row_start_[static_cast<std::size_t>(row)]);
  // A row's cells are in ascending column order, so lower_bound finds the first cell at or right
  // of col.
  const auto found = std::lower_bound(first, last, col, [](const Cell& cell, int c) { return cell.col < c; });
  return found != last && found->col == col ? found->ch : ' ';
}

ReadConnectors read_connectors(const std::filesystem::path& folder, int rows, int cols) {
  ReadConnectors result;
  // The grid takes the chart's size before the file is looked at, so a missing or too short result
  // still reports that size.
  result.grid.rows_ = std::max(rows, 0);
  result.grid.cols_ = std::max(cols, 0);
  const auto path = platform::find_file(folder, "krwlines.txt");
  if (!path) {
    result.problem = LineFileProblem::missing;
    return result;
  }
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(*path, ec);
  // Multiplied as uintmax_t so rows x cols cannot overflow int; 100 rows of 300 columns need 30000
  // bytes.
  const auto needed =
      static_cast<std::uintmax_t>(result.grid.rows_) * static_cast<std::uintmax_t>(result.grid.cols_);
  std::ifstream in(*path, std::ios::binary);
  // A size that cannot be found and a file that will not open both count as missing.
  if (ec || !in) {
    result.problem = LineFileProblem::missing;
    return result;
  }
  if (size < needed) {
    result.problem = LineFileProblem::too_short;
    return result;
  }
  std::string row(static_cast<std::size_t>(result.grid.cols_), ' ');
  for (int r = 0; r < result.grid.rows_; ++r) {
    // One row's bytes at a time into the same buffer; add_row keeps only the line characters from
    // it.
    in.read(row.data(), static_cast<std::streamsize>(row.size()));
    // The file was cut while it was read.
    if (in.gcount() != static_cast<std::streamsize>(row.size())) {
      // The partial grid is dropped, so this result never carries part of a chart.
      result.grid = ConnectorGrid();
      result.problem = LineFileProblem::too_short;
      return result;
    }
    result.grid.add_row(row);
  }
  return result;
}

}  // namespace krw::wallchart

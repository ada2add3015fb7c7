#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace krw::wallchart {

struct ReadConnectors;

// The connectors of a chart as the line file (krwlines.txt) holds them: for every chart row, the cells
// that hold one of the line characters. The grid of a large chart is mostly blank, so only those cells
// are kept, row by row in column order.
class ConnectorGrid {
 public:
  ConnectorGrid() = default;
  // The first rows x cols bytes of `bytes`, one chart row after the other; what is missing counts as
  // blank.
  ConnectorGrid(std::string_view bytes, int rows, int cols);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // The line character of cell (row, col); a blank outside the grid and for any other byte.
  char at(int row, int col) const;

 private:
  friend ReadConnectors read_connectors(const std::filesystem::path& folder, int rows, int cols);
  struct Cell {
    std::int32_t col;
    char ch;
  };
  void add_row(std::string_view row);

  int rows_ = 0;
  int cols_ = 0;
  std::vector<Cell> cells_;
  // Row r's cells are cells_[row_start_[r - 1]] up to cells_[row_start_[r]].
  std::vector<std::size_t> row_start_ = {0};
};

enum class LineFileProblem { none, missing, too_short };

struct ReadConnectors {
  ConnectorGrid grid;
  LineFileProblem problem = LineFileProblem::none;
};

// Reads krwlines.txt (matched without regard to case) of `folder` for a chart of `rows` x `cols`, a chart
// row at a time. A file shorter than the chart is refused before anything is taken from it, and nothing
// past rows x cols bytes is ever read.
ReadConnectors read_connectors(const std::filesystem::path& folder, int rows, int cols);

}  // namespace krw::wallchart

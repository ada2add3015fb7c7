/*
 * Cuts each wide chart line into strips of chars_per_line characters and maps a strip back to the
 * cells it covers.
 */
#include "krw/wallchart/strip_geometry.h"

#include <algorithm>

namespace krw::wallchart {

std::int64_t StripGeometry::strip_count() const {
  if (!valid()) return 0;
  // Rounds up: 7 cells of 11 make 77 characters, one strip of 80; 8 cells make 88, two strips.
  return (line_length() + chars_per_line - 1) / chars_per_line;
}

StripGeometry::Span StripGeometry::span(std::int64_t k) const {
  Span s;
  if (!valid() || k < 1 || k > strip_count()) return s;
  // Strip 2 of 80 with cells of 11 starts at character 80. That falls in cell 7, which starts at
  // 77, so the offset is 3.
  const std::int64_t start = (k - 1) * chars_per_line;
  const std::int64_t end = std::min(k * chars_per_line, line_length());
  s.first_cell = static_cast<int>(start / cell_width);
  s.last_cell = static_cast<int>((end - 1) / cell_width);
  s.offset = start - static_cast<std::int64_t>(s.first_cell) * cell_width;
  s.length = end - start;
  return s;
}

std::string cut_to_strip(const std::string& cells, const StripGeometry::Span& span) {
  const auto size = static_cast<std::int64_t>(cells.size());
  const std::int64_t from = std::clamp<std::int64_t>(span.offset, 0, size);
  const std::int64_t to = std::clamp<std::int64_t>(span.offset + span.length, from, size);
  std::string line = cells.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  const std::size_t kept = line.find_last_not_of(' ');
  line.resize(kept == std::string::npos ? 0 : kept + 1);
  return line;
}

}  // namespace krw::wallchart

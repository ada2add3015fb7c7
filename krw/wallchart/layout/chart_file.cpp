/*
 * Converts chart positions to and from the 16-bit little-endian file layout. Writing refuses the
 * whole chart if any row or column leaves the signed 16-bit range; reading fills positions over a
 * copy of the chart it is given and recounts the grid size afterwards.
 */
#include "krw/wallchart/layout/chart_file.h"

#include <cstdint>

namespace krw::wallchart {
namespace {

bool fits(int v) { return v >= INT16_MIN && v <= INT16_MAX; }

void put16(std::string& out, int v) {
  // Through int16_t so a negative value keeps its two's-complement bits: -1 becomes 0xFFFF,
  // written FF FF.
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  out.push_back(static_cast<char>(u & 0xFF));
  out.push_back(static_cast<char>(u >> 8));
}

int get16(std::string_view bytes, std::size_t at) {
  const auto lo = static_cast<std::uint8_t>(bytes[at]);
  const auto hi = static_cast<std::uint8_t>(bytes[at + 1]);
  // The low byte comes first: bytes 34 12 give 0x1234, and FF FF comes back as -1.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

}  // namespace

std::optional<std::string> chart_file_bytes(const ChartModel& chart) {
  std::string out;
  out.reserve(4 * static_cast<std::size_t>(chart.record_count()));
  for (int n = 1; n <= chart.record_count(); ++n) {
    if (!fits(chart.row(n)) || !fits(chart.col(n))) return std::nullopt;
    put16(out, chart.row(n));
    put16(out, chart.col(n));
  }
  return out;
}

LoadedChart read_chart_file(std::string_view bytes, const ChartModel& before) {
  LoadedChart loaded{before, false};
  for (int n = 1; n <= before.record_count(); ++n) {
    const std::size_t at = 4 * static_cast<std::size_t>(n - 1);
    // Record n's pair is bytes 4(n-1) to 4n-1; for n = 3 that is 8..11, so a file under 12 bytes
    // is short from record 3 on.
    if (at + 4 > bytes.size()) {
      loaded.short_file = true;
      break;
    }
    loaded.chart.chart_row[static_cast<std::size_t>(n)] = get16(bytes, at);
    loaded.chart.chart_col[static_cast<std::size_t>(n)] = get16(bytes, at + 2);
  }
  // Recounted whether or not the file was short, since any loaded position can differ from
  // before's.
  recount(loaded.chart);
  return loaded;
}

}  // namespace krw::wallchart

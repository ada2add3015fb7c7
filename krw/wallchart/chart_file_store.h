#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/file_system.h"
#include "krw/wallchart/layout/chart_file.h"
#include "krw/wallchart/layout/chart_model.h"

namespace krw::wallchart {

// Chart files on disk, named by the person relative to the working folder; names are matched without
// regard to case.

struct SaveResult {
  enum class Outcome {
    saved,
    no_name,    // nothing was typed: nothing is written
    too_large,  // a row or column beyond what the file's 16-bit fields hold
    failed,     // the file could not be written; `problem` says why
  };
  Outcome outcome = Outcome::saved;
  std::string problem;
};

// Writes the chart under a temporary name and puts it in place only when it is complete, so that a
// failed save leaves a file of that name as it was. The file holds exactly the chart's 4 x N bytes.
SaveResult save_chart_file(const std::filesystem::path& folder, std::string_view name,
                           const ChartModel& chart, common::FileSystem& files = common::real_file_system());

struct LoadResult {
  enum class Outcome { loaded, not_found, unreadable };
  Outcome outcome = Outcome::loaded;
  // When loaded: the chart of the file over `before`, and whether the file was too short.
  LoadedChart loaded;
};

// Reads the first file that matches `name` (wildcards allowed) for a database of before.record_count()
// records; only the bytes the database has records for are read.
LoadResult load_chart_file(const std::filesystem::path& folder, std::string_view name,
                           const ChartModel& before);

}  // namespace krw::wallchart

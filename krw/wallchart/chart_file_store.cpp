/*
 * Saves and loads the wall chart file, joining the byte layout of chart_file.h to the disk. A save
 * checks the name, encodes the chart, then writes through a staged file in three steps, each run
 * only if the one before left no error. A load finds the first matching name, reads with a limit
 * of the bytes the database has records for, and decodes them over the chart it already had.
 */
#include "krw/wallchart/chart_file_store.h"

#include <cerrno>

#include "common/file_io.h"
#include "common/staged_file.h"
#include "krw/wallchart/write_problem.h"
#include "platform/files.h"

namespace krw::wallchart {

SaveResult save_chart_file(const std::filesystem::path& folder, std::string_view name,
                           const ChartModel& chart, common::FileSystem& files) {
  if (name.empty()) return {SaveResult::Outcome::no_name, {}};
  // A name with wildcards stands for no one file.
  if (name.find_first_of("*?") != std::string_view::npos) {
    return {SaveResult::Outcome::failed, "* and ? are not allowed in a file name"};
  }
  const auto bytes = chart_file_bytes(chart);
  // chart_file_bytes returns nothing when any row or column lies outside -32768..32767, so no file
  // is opened at all.
  if (!bytes) return {SaveResult::Outcome::too_large, "rows or columns beyond 32767 do not fit"};
  common::StagedFile file(files);
  std::string error = file.open(platform::path_for_writing(folder, name));
  if (error.empty()) error = file.write(*bytes);
  if (error.empty()) error = file.put_in_place();
  // The message is built from the staged file's error number, not from the text returned by
  // whichever step failed.
  if (!error.empty()) return {SaveResult::Outcome::failed, write_problem(file.error_number())};
  return {};
}

LoadResult load_chart_file(const std::filesystem::path& folder, std::string_view name,
                           const ChartModel& before) {
  LoadResult result;
  const std::string found = platform::first_match(folder, name);
  if (found.empty()) {
    result.outcome = LoadResult::Outcome::not_found;
    return result;
  }
  // Four bytes per record are asked for: 1000 records make a limit of 4000 bytes.
  const std::size_t wanted = 4 * static_cast<std::size_t>(before.record_count());
  const auto bytes = common::read_whole_file((folder / name).parent_path() / found, wanted);
  if (!bytes) {
    result.outcome = LoadResult::Outcome::unreadable;
    return result;
  }
  // A short file is not an outcome of its own here: read_chart_file keeps before's positions for
  // the records it lacks and sets short_file.
  result.loaded =
      read_chart_file(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), before);
  return result;
}

}  // namespace krw::wallchart

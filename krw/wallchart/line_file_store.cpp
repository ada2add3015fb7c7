/*
 * Streams the line file's rows into a staged file that is put in place only after every row is
 * written; a failed write stops the rows, and any error becomes a message from the file's error
 * number.
 */
#include "krw/wallchart/line_file_store.h"

#include "common/staged_file.h"
#include "krw/wallchart/write_problem.h"
#include "platform/files.h"

namespace krw::wallchart {

std::string write_line_file(const std::filesystem::path& folder, const LineFile& lines,
                            common::FileSystem& files) {
  common::StagedFile file(files);
  std::string error = file.open(platform::path_for_writing(folder, kLineFileName));
  if (error.empty()) {
    lines.write_rows([&](std::string_view row) {
      error = file.write(row);
      return error.empty();
    });
  }
  if (error.empty()) error = file.put_in_place();
  return error.empty() ? std::string() : write_problem(file.error_number());
}

}  // namespace krw::wallchart

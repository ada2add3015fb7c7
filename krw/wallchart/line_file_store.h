#pragma once

#include <filesystem>
#include <string>

#include "common/file_system.h"
#include "krw/wallchart/layout/line_file.h"

namespace krw::wallchart {

inline constexpr std::string_view kLineFileName = "krwlines.txt";

// Writes krwlines.txt in `folder` anew, a row at a time, and puts it in place of the one before only when
// it is complete. Returns why it could not be written ("the disk is full"), empty when it was.
std::string write_line_file(const std::filesystem::path& folder, const LineFile& lines,
                            common::FileSystem& files = common::real_file_system());

}  // namespace krw::wallchart

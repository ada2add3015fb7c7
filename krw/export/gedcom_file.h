#pragma once

#include <filesystem>
#include <string>

#include "krw/export/gedcom_writer.h"

namespace krw::gedcom_export {

enum class FileStatus { written, cancelled, failed };

struct FileResult {
  FileStatus status = FileStatus::written;
  // The system's error number of a failure (ENOSPC for a full disk), 0 otherwise.
  int error_number = 0;
  // What went wrong, for the message window: the file name and the system's text.
  std::string message;
  WriteSummary summary;
};

// "indivged.ged": the database's name followed by ".ged".
std::string gedcom_file_name();

// Writes the export into `folder` under a temporary name and puts it in place of the GEDCOM file (any
// file of that name without regard to case) only when it is complete and on the disk. A cancelled export
// or any error of the file system leaves an earlier file as it was and no temporary file behind.
FileResult write_gedcom_file(const std::filesystem::path& folder, const ExportSource& source,
                             const ExportOptions& options, const ExportHooks& hooks = {});

}  // namespace krw::gedcom_export

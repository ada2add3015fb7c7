// Writes indivged.ged from the database of a folder without the browser, for scripts that take the export
// further (scripts/import-into-gramps). Usage: gedcom_export_tool [folder]
#include <iostream>

#include "common/file_io.h"
#include "krw/export/gedcom_file.h"
#include "platform/files.h"

// Reads the two database files of a folder and writes the GEDCOM file beside them through the same
// writer as the interactive export, then prints the counts.
int main(int argc, char** argv) {
  // With no argument the current folder is used; otherwise argv[1] is taken as the folder path as
  // given.
  const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
  const auto records_file = platform::find_file(folder, "indivged.krw");
  const auto names_file = platform::find_file(folder, "names.krw");
  // A file is read only when it was found, so a missing file and an unreadable one both leave the
  // optional empty.
  const auto records = records_file ? common::read_whole_file(*records_file) : std::nullopt;
  const auto names = names_file ? common::read_whole_file(*names_file) : std::nullopt;
  // Either gap ends the tool with status 1 before any table is built or any file is touched.
  if (!records || !names) {
    std::cerr << "No INDIVGED.KRW and NAMES.KRW in " << folder << "\n";
    return 1;
  }
  const krw::data::Database db(*records, *names);
  const krw::data::Tables tables = krw::data::build_tables(db);
  // The chart test and preparer lines stay empty, so the submitter is written as Unknown; the
  // header date comes from the system's local time.
  const krw::gedcom_export::ExportSource source{db, tables, {}, {}, platform::system_local_time()};
  const auto result = krw::gedcom_export::write_gedcom_file(folder, source, {});
  // Any status other than written, cancelled included, prints the writer's message to stderr and
  // exits with 1.
  if (result.status != krw::gedcom_export::FileStatus::written) {
    std::cerr << result.message << "\n";
    return 1;
  }
  std::cout << (folder / krw::gedcom_export::gedcom_file_name()).string() << ": "
            << result.summary.individuals << " individuals, " << result.summary.families << " families\n";
  return 0;
}

#include "krw/export/gedcom_file.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "common/staged_file.h"
#include "platform/files.h"

namespace krw::gedcom_export {
namespace {

// Lines to the staged file, each ended by CR LF, gathered into large writes; the first failure stops it.
class FileSink : public LineSink {
 public:
  explicit FileSink(common::StagedFile& file) : file_(file) {}

  bool put(std::string_view line) override {
    if (failed_) return false;
    buffer_.append(line);
    buffer_.append("\r\n");
    return buffer_.size() < kChunk || flush();
  }

  bool flush() {
    if (!failed_ && !buffer_.empty()) {
      failed_ = !file_.write(buffer_).empty();
    }
    buffer_.clear();
    return !failed_;
  }

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  common::StagedFile& file_;
  std::string buffer_;
  bool failed_ = false;
};

// The window names the file as the person knows it, not the temporary file or the folder.
FileResult failure(const common::StagedFile& file, WriteSummary summary = {}) {
  const int error = file.error_number() != 0 ? file.error_number() : EIO;
  return {FileStatus::failed, error, gedcom_file_name() + ": " + std::strerror(error), summary};
}

}  // namespace

std::string gedcom_file_name() { return std::string(data::kDatabaseName) + ".ged"; }

FileResult write_gedcom_file(const std::filesystem::path& folder, const ExportSource& source,
                             const ExportOptions& options, const ExportHooks& hooks) {
  common::StagedFile file;
  if (!file.open(platform::path_for_writing(folder, gedcom_file_name())).empty()) return failure(file);
  FileSink sink(file);
  const WriteSummary summary = write_gedcom(source, options, sink, hooks);
  // A cancelled or failed export is dropped with its temporary file when `file` goes out of scope.
  if (summary.outcome == WriteOutcome::cancelled) return {FileStatus::cancelled, 0, "", summary};
  if (summary.outcome != WriteOutcome::complete || !sink.flush()) return failure(file, summary);
  if (!file.put_in_place().empty()) return failure(file, summary);
  return {FileStatus::written, 0, "", summary};
}

}  // namespace krw::gedcom_export

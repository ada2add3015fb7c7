#include "krw/export/gedcom_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/files.h"

namespace krw::gedcom_export {
namespace {

// Lines to a file, each ended by CR LF; remembers the error number of the first failure.
class FileSink : public LineSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}

  bool put(std::string_view line) override {
    if (error_ != 0) return false;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputs("\r\n", file_) == EOF) {
      error_ = errno != 0 ? errno : EIO;
    }
    return error_ == 0;
  }

  // Everything written reaches the disk; false (with the error number kept) when it does not.
  bool flush() {
    if (error_ == 0 && (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0)) error_ = errno;
    return error_ == 0;
  }

  int error() const { return error_; }

 private:
  std::FILE* file_;
  int error_ = 0;
};

FileResult failure(const std::filesystem::path& path, int error_number, WriteSummary summary = {}) {
  return {FileStatus::failed, error_number, path.filename().string() + ": " + std::strerror(error_number),
          summary};
}

}  // namespace

std::string gedcom_file_name() { return std::string(kDatabaseName) + ".ged"; }

FileResult write_gedcom_file(const std::filesystem::path& folder, const ExportSource& source,
                             const ExportOptions& options, const ExportHooks& hooks) {
  const std::filesystem::path target = platform::path_for_writing(folder, gedcom_file_name());
  std::filesystem::path temp = target;
  temp += ".tmp";
  // A temporary file left by a run that was killed is replaced; a fresh one is never shared with
  // anything that may already sit under its name.
  ::unlink(temp.c_str());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return failure(temp, errno);
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    const int error = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return failure(temp, error);
  }

  FileSink sink(file);
  const WriteSummary summary = write_gedcom(source, options, sink, hooks);
  const bool complete = summary.outcome == WriteOutcome::complete && sink.flush();
  const int write_error = sink.error();
  const bool closed = std::fclose(file) == 0;
  const int close_error = errno;
  if (!complete || !closed) {
    ::unlink(temp.c_str());
    if (summary.outcome == WriteOutcome::cancelled) return {FileStatus::cancelled, 0, "", summary};
    return failure(target, write_error != 0 ? write_error : close_error, summary);
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    ::unlink(temp.c_str());
    return failure(target, ec.value(), summary);
  }
  return {FileStatus::written, 0, "", summary};
}

}  // namespace krw::gedcom_export

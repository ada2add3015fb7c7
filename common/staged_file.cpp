/*
 * open discards any earlier file, removes temporary files left by dead processes, and creates a
 * new uniquely named temporary file. write appends to it through the descriptor. put_in_place
 * syncs the file and renames it over the target. discard closes the file and removes the temporary
 * file unless it was put in place. Every failure passes through failure, which records the error
 * number and builds the error text.
 */
#include "common/staged_file.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace common {
namespace {

constexpr std::string_view kSuffix = ".tmp";

std::string temporary_name(const std::string& target_name, long process, long number) {
  return target_name + "." + std::to_string(process) + "-" + std::to_string(number) + std::string(kSuffix);
}

// Compares letters without regard to case, so "names.krw.12-3.tmp" still counts as a leftover of
// NAMES.KRW.
bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The process that made a temporary file of the target, from its name; 0 when the name is no such file's.
long maker_of(std::string_view name, std::string_view target_name) {
  // The name must be longer than the target, plus ".", plus ".tmp", so the middle part is not
  // empty. For example, "NAMES.KRW.412-7.tmp" leaves the middle "412-7".
  if (name.size() <= target_name.size() + 1 + kSuffix.size() || !name.ends_with(kSuffix) ||
      !same_letters(name.substr(0, target_name.size()), target_name) || name[target_name.size()] != '.') {
    return 0;
  }
  const std::string_view middle =
      name.substr(target_name.size() + 1, name.size() - target_name.size() - 1 - kSuffix.size());
  const auto dash = middle.find('-');
  // The first dash needs at least one character on each side. Any later dash fails the digit test
  // below.
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size()) return 0;
  long process = 0;
  for (std::size_t i = 0; i < middle.size(); ++i) {
    const char c = middle[i];
    if (i == dash) continue;
    if (c < '0' || c > '9') return 0;
    // Only the digits before the dash form the process number, capped so that a long run cannot
    // overflow. "412-7" gives 412.
    if (i < dash && process < 100000000) process = process * 10 + (c - '0');
  }
  return process;
}

// Signal 0 only tests whether the process exists. Only ESRCH counts as gone; an EPERM error means
// the process exists under another user, so its file is kept.
bool process_is_gone(long process) { return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH; }

}  // namespace

std::string StagedFile::failure(int error) const {
  // error_number_ is mutable so that this const helper can record the error.
  error_number_ = error;
  return target_.string() + ": " + std::strerror(error);
}

void StagedFile::remove_leftovers() const {
  const std::string target_name = target_.filename().string();
  std::error_code ec;
  for (std::filesystem::directory_iterator
           it(target_.parent_path().empty() ? "." : target_.parent_path(), ec),
       end;
       !ec && it != end; it.increment(ec)) {
    const long process = maker_of(it->path().filename().string(), target_name);
    // Files named with this process's own id are skipped, since another StagedFile in the same
    // process may still be writing them.
    if (process != 0 && process != ::getpid() && process_is_gone(process)) files_.remove(it->path());
  }
}

std::string StagedFile::open(const std::filesystem::path& target) {
  // Closes any earlier file and removes its temporary file before the object is reused.
  discard();
  target_ = target;
  in_place_ = false;
  remove_leftovers();
  // The counter is shared by every StagedFile in the process, so two objects never build the same
  // name. Being atomic keeps this true across threads.
  static std::atomic<long> count{0};
  int error = EEXIST;
  // A name taken by anything else (a file, a folder, a link) is passed over for the next one.
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    temporary_ = target_;
    temporary_.replace_filename(temporary_name(target_.filename().string(), ::getpid(), ++count));
    error = files_.create_new(temporary_, fd_);
  }
  if (error != 0) {
    // A failed open leaves fd_ at -1, so later calls to write and put_in_place fail with EBADF.
    fd_ = -1;
    return failure(error);
  }
  return {};
}

std::string StagedFile::write(std::span<const std::uint8_t> bytes) {
  if (fd_ < 0) return failure(EBADF);
  // An empty write succeeds without calling the file system.
  if (bytes.empty()) return {};
  const int error = files_.write(fd_, bytes.data(), bytes.size());
  return error == 0 ? std::string() : failure(error);
}

std::string StagedFile::write(std::string_view text) {
  return write(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string StagedFile::put_in_place() {
  if (fd_ < 0) return failure(EBADF);
  // Syncing before the rename means the target name never points to data that has not reached the
  // disk.
  if (const int error = files_.sync(fd_); error != 0) return failure(error);
  if (const int error = files_.rename(temporary_, target_); error != 0) return failure(error);
  in_place_ = true;
  // Only how long the new name lasts through a power cut depends on this; the rename is done.
  files_.sync_folder(target_.parent_path());
  return {};
}

void StagedFile::discard() {
  if (fd_ < 0) return;
  files_.close(fd_);
  fd_ = -1;
  // After put_in_place the temporary name has become the target, so removing it would delete the
  // placed file; in_place_ prevents that.
  if (!in_place_) files_.remove(temporary_);
}

}  // namespace common

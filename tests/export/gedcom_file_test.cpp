#include "krw/export/gedcom_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testing/temp_folder.h"
#include "tests/export/export_rig.h"

namespace krw::gedcom_export {
namespace {

namespace fs = std::filesystem;
using testing_support::FamilyBuilder;

// Enough couples to make a file of some 150 KB.
FamilyBuilder many_couples(int couples) {
  FamilyBuilder f;
  for (int k = 0; k < couples; ++k) {
    const auto husband =
        f.person("Johannes Wilhelm /Abernathy-Smith/", 'M', {.birth = 18500305, .birth_place = "Boston"});
    f.marry(husband, f.person("Margaretha /Vanderbilt/", 'F'), {18750612, "Boston, Suffolk"});
  }
  return f;
}

struct Fixture {
  explicit Fixture(int couples = 2)
      : family(many_couples(couples)), db(testing::database_of(family)), tables(build_tables(db)) {}
  ExportSource source() const { return {db, tables, {}, {}, {2026, 3, 5, 12, 0, 0}}; }
  FamilyBuilder family;
  Database db;
  Tables tables;
};

std::vector<std::string> folder_listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(GedcomFile, CompleteFileWithLineEndsReplacesTheFileOfTheSameNameInAnyCase) {
  testing_support::TempFolder work;
  work.write("INDIVGED.GED", "old\r\n");
  const Fixture fx;
  const FileResult result = write_gedcom_file(work.path(), fx.source(), {});
  EXPECT_EQ(result.status, FileStatus::written);
  EXPECT_EQ(result.summary.individuals, 4);
  EXPECT_EQ(folder_listing(work.path()), std::vector<std::string>{"INDIVGED.GED"});

  testing::LineList lines;
  write_gedcom(fx.source(), {}, lines);
  std::string expected;
  for (const std::string& line : lines.lines) expected += line + "\r\n";
  EXPECT_EQ(work.read("INDIVGED.GED"), expected);
}

// Whatever stops the export, the file that was there stays as it was and nothing else is left behind.
TEST(GedcomFile, CancelOrAMissingFolderLeavesNothingHalfWritten) {
  testing_support::TempFolder work;
  work.write("indivged.ged", "old\r\n");
  const Fixture fx;
  const FileResult cancelled = write_gedcom_file(work.path(), fx.source(), {}, {{}, [] { return true; }});
  EXPECT_EQ(cancelled.status, FileStatus::cancelled);
  EXPECT_EQ(work.read("indivged.ged"), "old\r\n");
  EXPECT_EQ(folder_listing(work.path()), std::vector<std::string>{"indivged.ged"});

  const FileResult missing = write_gedcom_file(work.path() / "gone", fx.source(), {});
  EXPECT_EQ(missing.status, FileStatus::failed);
  EXPECT_EQ(missing.error_number, ENOENT);
  EXPECT_EQ(missing.message, "indivged.ged: No such file or directory");
}

// The file system refuses the rest of the file part way (here through the limit on a file's size, which
// every system has): a failure with the system's text, and the earlier file as it was.
TEST(GedcomFile, WriteRefusedPartWayLeavesTheEarlierFile) {
  testing_support::TempFolder work;
  work.write("indivged.ged", "old\r\n");
  const Fixture fx(200);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const FileResult result = write_gedcom_file(work.path(), fx.source(), {});
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(result.status, FileStatus::failed);
  EXPECT_EQ(result.error_number, EFBIG);
  EXPECT_EQ(result.message, "indivged.ged: File too large");
  EXPECT_EQ(work.read("indivged.ged"), "old\r\n");
  EXPECT_EQ(folder_listing(work.path()), std::vector<std::string>{"indivged.ged"});
}

// What the child process of the full-disk test found; 0 = all as it should be.
enum FullDiskCheck {
  kAsExpected = 0,
  kNotFailed,
  kOtherError,
  kOldFileChanged,
  kLeftovers,
  kNoFileSystem = 77
};

// A file system of 64 KB that already holds a small indivged.ged, mounted in a mount namespace of a child
// process of its own, so that nothing outside the test sees it.
int export_onto_a_full_file_system(const fs::path& mount_point, const Fixture& fx) {
  if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return kNoFileSystem;
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kNoFileSystem;
  if (::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=64k") != 0) return kNoFileSystem;
  if (!(std::ofstream(mount_point / "indivged.ged") << "old\r\n")) return kNoFileSystem;
  const FileResult result = write_gedcom_file(mount_point, fx.source(), {});
  if (result.status != FileStatus::failed) return kNotFailed;
  if (result.error_number != ENOSPC || result.message != "indivged.ged: No space left on device") {
    return kOtherError;
  }
  if (testing_support::read_file(mount_point / "indivged.ged") != "old\r\n") return kOldFileChanged;
  if (folder_listing(mount_point) != std::vector<std::string>{"indivged.ged"}) return kLeftovers;
  return kAsExpected;
}

TEST(GedcomFile, FullDiskLeavesTheEarlierFile) {
  testing_support::TempFolder work;
  const Fixture fx(1000);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(export_onto_a_full_file_system(work.path(), fx));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoFileSystem) {
    GTEST_SKIP() << "no small file system can be mounted here (needs a mount namespace)";
  }
  EXPECT_EQ(WEXITSTATUS(status), kAsExpected)
      << "1 = not reported as failed, 2 = another error, 3 = the old file changed, 4 = files left behind";
}

}  // namespace
}  // namespace krw::gedcom_export

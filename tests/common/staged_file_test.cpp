#include "common/staged_file.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "testing/temp_folder.h"
#include "tests/common/faulty_file_system.h"

namespace common {
namespace {

namespace fs = std::filesystem;
using testing::FaultyFileSystem;
using testing_support::TempFolder;

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A process number that no process has: a child's, once it has ended and been waited for.
long ended_process() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// A link that another user of the machine put where the writer creates its temporary file, hoping that
// the writer follows it and overwrites the file it points at.
TEST(StagedFile, NeverWritesThroughALinkInItsWay) {
  TempFolder folder;
  folder.write("victim.txt", "precious");
  fs::create_symlink(folder.path() / "victim.txt", folder.path() / "INDIVGED.KRW.tmp");
  FaultyFileSystem files;
  int planted = 0;
  files.before_create = [&](const fs::path& path) {
    // The first two names the writer tries are taken by links the moment before it creates them.
    if (planted++ < 2) fs::create_symlink(folder.path() / "victim.txt", path);
  };
  EXPECT_EQ(write_file_atomically(folder.path() / "INDIVGED.KRW", bytes("new database"), files), "");
  EXPECT_EQ(folder.read("victim.txt"), "precious");
  EXPECT_FALSE(fs::is_symlink(folder.path() / "INDIVGED.KRW"));
  EXPECT_EQ(folder.read("INDIVGED.KRW"), "new database");
  EXPECT_EQ(planted, 3);
  int links = 0;
  for (const auto& e : fs::directory_iterator(folder.path())) links += fs::is_symlink(e.symlink_status());
  EXPECT_EQ(links, 3);  // left alone: they are no files of ours

  // A link under the file's own name is replaced by the file, not followed.
  fs::create_symlink(folder.path() / "victim.txt", folder.path() / "NAMES.KRW");
  EXPECT_EQ(write_file_atomically(folder.path() / "NAMES.KRW", bytes("names"), files), "");
  EXPECT_EQ(folder.read("victim.txt"), "precious");
  EXPECT_FALSE(fs::is_symlink(folder.path() / "NAMES.KRW"));
}

TEST(StagedFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  for (int at = 1; at <= 3; ++at) {  // create, write, sync: each failing in turn
    TempFolder folder;
    folder.write("prtopt.krw", "old settings");
    FaultyFileSystem files(FaultyFileSystem::Fault::fail, at, ENOSPC);
    const std::string error = write_file_atomically(folder.path() / "prtopt.krw", bytes("new"), files);
    EXPECT_EQ(error, (folder.path() / "prtopt.krw").string() + ": No space left on device") << at;
    EXPECT_EQ(folder.read("prtopt.krw"), "old settings");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"prtopt.krw"}) << files.log().back();
  }
  TempFolder folder;
  EXPECT_NE(write_file_atomically(folder.path() / "no" / "such.tre", bytes("x")), "");
}

TEST(StagedFile, TemporaryFilesOfEndedRunsAreRemovedWhenTheFileIsWrittenAgain) {
  TempFolder folder;
  const std::string ended = std::to_string(ended_process());
  const std::string running = std::to_string(::getppid());
  const std::vector<std::string> leftovers = {
      "NAMES.KRW." + ended + "-3.tmp",    // a killed run's: removed
      "names.krw." + ended + "-12.tmp",   // the same, with the name in other letters
      "NAMES.KRW." + running + "-1.tmp",  // a run that still goes on: kept
      "NAMES.KRW.backup.tmp",             // not one of ours: kept
      "PEOPLE.KRW." + ended + "-1.tmp",   // another file's: left for that file's writer
  };
  for (const auto& name : leftovers) folder.write(name, "left over");
  EXPECT_EQ(write_file_atomically(folder.path() / "NAMES.KRW", bytes("names")), "");
  EXPECT_EQ(names_in(folder.path()),
            (std::vector<std::string>{"NAMES.KRW", "NAMES.KRW." + running + "-1.tmp", "NAMES.KRW.backup.tmp",
                                      "PEOPLE.KRW." + ended + "-1.tmp"}));
}

TEST(StagedFile, WritesAfterThePutGoToTheFileInPlace) {
  TempFolder folder;
  StagedFile file;
  ASSERT_EQ(file.open(folder.path() / "OUTPUT.LST"), "");
  EXPECT_EQ(file.write(std::string_view("listing")), "");
  EXPECT_FALSE(fs::exists(folder.path() / "OUTPUT.LST"));  // nothing under the name until it is complete
  EXPECT_EQ(file.put_in_place(), "");
  EXPECT_EQ(file.write(std::string_view(" and a last entry")), "");
  file.discard();
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"OUTPUT.LST"});
  EXPECT_EQ(folder.read("OUTPUT.LST"), "listing and a last entry");
}

}  // namespace
}  // namespace common

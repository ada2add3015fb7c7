/*
 * Tests how names typed in any case are matched against files on disk and how drive letters become
 * folders. Pattern matching ignores case and understands * and ?. Lookups return the name as it is
 * stored on disk, and paths chosen for writing reuse an existing file of any case. The drive map
 * is built from environment settings and the working folder.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testing/files.h"
#include "testing/temp_folder.h"

namespace platform {
namespace {

// Each case checks one rule. The empty pattern matches nothing, while "*" matches even the empty
// name. "?" needs exactly one character, so "nmes.krw" fails.
TEST(NameMatches, WildcardsAndCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"indivged.krw", "INDIVGED.KRW", true},
      {"indivged.krw", "indivged.krw", true},
      {"indivged.krw", "indivged.krw2", false},
      {"*.krw", "NAMES.KRW", true},
      {"*.krw", "names.txt", false},
      {"n?mes.krw", "NAMES.KRW", true},
      {"n?mes.krw", "nmes.krw", false},
      {"*", "", true},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},
      {"", "x", false},
  };
  // The pattern and name are streamed with the failure, so a failed case shows which one it was.
  for (const Case& c : cases)
    EXPECT_EQ(name_matches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

TEST(FirstMatch, ReturnsTheNameAsOnDiskAndOnlyRegularFiles) {
  testing_support::TempFolder folder;
  // An empty folder gives an empty string, not an error.
  EXPECT_EQ(first_match(folder.path(), "indivged.krw"), "");
  std::filesystem::create_directory(folder.path() / "names.krw");  // a folder is not a file
  EXPECT_EQ(first_match(folder.path(), "names.krw"), "");
  std::ofstream(folder.path() / "INDIVGED.KRW") << "x";
  // The lower-case pattern finds the file, and the capitals stored on disk are returned.
  EXPECT_EQ(first_match(folder.path(), "indivged.krw"), "INDIVGED.KRW");
  std::ofstream(folder.path() / "Indivged.krw") << "x";
  EXPECT_EQ(first_match(folder.path(), "indivged.krw"), "INDIVGED.KRW");  // byte order: capitals first
  std::filesystem::create_directory(folder.path() / "sub");
  std::ofstream(folder.path() / "sub" / "prtopt.KRW") << "x";
  // A pattern with a folder part searches that subfolder, and only the file name is returned, in
  // its stored case.
  EXPECT_EQ(first_match(folder.path(), "sub/PRTOPT.krw"), "prtopt.KRW");
  // A folder that does not exist yields an empty string instead of throwing.
  EXPECT_EQ(first_match(folder.path() / "missing", "*"), "");
}

TEST(FindFile, TheNameItselfFirstThenTheSameNameInAnyCase) {
  testing_support::TempFolder folder;
  std::ofstream(folder.path() / "Family.GED") << "x";
  std::ofstream(folder.path() / "a*b.ged") << "x";
  EXPECT_EQ(find_file(folder.path(), "family.ged"), folder.path() / "Family.GED");
  EXPECT_EQ(find_file(folder.path(), "Family.GED"), folder.path() / "Family.GED");
  // An absolute path typed in another case resolves the same way as a relative name.
  EXPECT_EQ(find_file(folder.path(), (folder.path() / "FAMILY.ged").string()), folder.path() / "Family.GED");
  // A "*" inside a name that exists is taken as a plain character and matched without regard to
  // case.
  EXPECT_EQ(find_file(folder.path(), "A*B.GED"), folder.path() / "a*b.ged");
  EXPECT_EQ(find_file(folder.path(), "*.ged"), std::nullopt);  // no wildcards in a file name typed
  EXPECT_EQ(find_file(folder.path(), ""), std::nullopt);
  EXPECT_EQ(find_file(folder.path(), "missing.ged"), std::nullopt);
}

TEST(PathForWriting, AnExistingFileOfAnyCaseIsReplacedNotJoined) {
  testing_support::TempFolder folder;
  std::filesystem::create_directory(folder.path() / "sub");
  testing_support::write_file(folder.path() / "PRTOPT.KRW", "");
  testing_support::write_file(folder.path() / "sub" / "Tree.Txt", "");
  // The existing PRTOPT.KRW is chosen, so writing never leaves two files that differ only in case.
  EXPECT_EQ(path_for_writing(folder.path(), "prtopt.krw"), folder.path() / "PRTOPT.KRW");
  EXPECT_EQ(path_for_writing(folder.path(), "sub/tree.txt"), folder.path() / "sub" / "Tree.Txt");
  // A name with no existing file is kept as given.
  EXPECT_EQ(path_for_writing(folder.path(), "new.txt"), folder.path() / "new.txt");
  // A pattern names no one file to replace.
  EXPECT_EQ(path_for_writing(folder.path(), "*.krw"), folder.path() / "*.krw");
  // A device is not a file to match.
  EXPECT_EQ(path_for_writing(folder.path(), "/dev/full"), "/dev/full");
}

TEST(DriveMap, SettingsThenMountFoldersAndTheWorkingFolderForC) {
  // A key of lower case "b" is still taken as drive B. The digit key and the key outside
  // KRW_DRIVE_ are ignored.
  char a[] = "KRW_DRIVE_A=/media/floppy";
  char b[] = "KRW_DRIVE_b=data";
  char other[] = "HOME=/root";
  char bad[] = "KRW_DRIVE_1=/x";
  char* env[] = {a, b, other, bad, nullptr};
  const DriveMap drives = drive_map_from_environment(env);
  const std::filesystem::path work = "/home/user/family";
  EXPECT_EQ(drives.folder('A', work), "/media/floppy");
  // A relative setting is resolved against the working folder.
  EXPECT_EQ(drives.folder('B', work), "/home/user/family/data");
  EXPECT_EQ(drives.folder('C', work), work);
  // A letter with no setting, other than C, maps to /mnt/ followed by the letter in lower case.
  EXPECT_EQ(drives.folder('D', work), "/mnt/d");
  EXPECT_EQ(DriveMap::current_drive(), 'C');
}

}  // namespace
}  // namespace platform

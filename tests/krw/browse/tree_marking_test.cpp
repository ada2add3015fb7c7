#include "krw/browse/tree_marking.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/krw/run_rig.h"

namespace krw::browse {
namespace {

using testing::attribute;

// Page 1: Hugh (record 1) and Wendy (2) with three children, Ann (3), Ben (4) and Cat (5).
struct Tree : testing::BrowserRig {
  Tree() {
    const auto hugh = family.person("Hugh /Hart/", 'M');
    const auto wendy = family.person("Wendy /Wade/", 'F');
    std::vector<common::RecordNumber> kids;
    for (const char* name : {"Ann /Hart/", "Ben /Hart/", "Cat /Hart/"})
      kids.push_back(family.person(name, 'F'));
    family.marry(hugh, wendy, {}, kids);
    RunState& b = open();
    draw_page(b, 1, false);
  }
  void command(std::string_view keys) {
    console.type(keys);
    tree_command(*run);
  }
  std::string marks() const { return run->marks.marks; }
  long start() const { return run->marks.start; }
  std::string file(const std::string& name) const {
    std::ifstream in(folder.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string prompt() const { return console.screens_at_keys().back().row_text(25); }
};

std::string row(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST(TreeMarking, TerminateSwitchesTheMarksOfTheChosenPeople) {
  Tree rig;
  rig.command("TH");
  EXPECT_EQ(rig.marks(), "YNNNN");
  EXPECT_EQ(rig.prompt(), row(" Terminate Tree at:  Husband   Wife   Child   All children   [ESC] Cancel"));
  rig.command("TH");
  EXPECT_EQ(rig.marks(), "NNNNN");  // twice leaves the mark as it was
  rig.command("TA");
  EXPECT_EQ(rig.marks(), "NNYYY");
  rig.command("TC4\r2\r");
  EXPECT_EQ(rig.marks(), "NNYNY");
  EXPECT_EQ(rig.prompt().substr(1, 27), "Enter child number: [1-3] 2");
  EXPECT_EQ(rig.console.beeps(), 1);  // child 4 does not exist
  rig.command("TC\x1B");
  rig.command("TX");  // any other key ends the command
  EXPECT_EQ(rig.marks(), "NNYNY");
}

TEST(TreeMarking, BeginMovesTheStartPersonAndResetClearsEverything) {
  Tree rig;
  rig.command("BW");
  EXPECT_EQ(rig.start(), 2);
  EXPECT_EQ(rig.prompt(), row(" Begin Tree at:  Husband   Wife   Child   [ESC] Cancel"));
  rig.command("BA");  // "all children" is no start person
  EXPECT_EQ(rig.start(), 2);
  rig.command("BC3\r");
  EXPECT_EQ(rig.start(), 5);
  rig.command("TW");
  rig.command("R");
  EXPECT_EQ(rig.start(), 1);
  EXPECT_EQ(rig.marks(), "NNNNN");
  rig.command("Z");
  EXPECT_EQ(rig.console.beeps(), 1);
  EXPECT_EQ(rig.prompt(), row(" Tree:   Begin   Terminate   Reset   Save   Load"));
}

TEST(TreeMarking, SavedTreesLoadBackAndForeignFilesAreRefused) {
  Tree rig;
  rig.command("TA");
  rig.command("BW");
  rig.command("S  family.tre \r");
  EXPECT_EQ(rig.file("family.tre"), "2\r\n\"NNYYY\"\r\n");
  rig.command("R");
  rig.command("LFAMILY.TRE\r");  // names are found without regard to case
  EXPECT_EQ(rig.start(), 2);
  EXPECT_EQ(rig.marks(), "NNYYY");

  // A file for a smaller database is filled with "N"; one for a larger database keeps its longer marks.
  std::ofstream(rig.folder.path() / "small.tre", std::ios::binary) << "3\r\n\"YY\"\r\n";
  rig.command("Lsmall.tre\r");
  EXPECT_EQ(rig.marks(), "YYNNN");
  std::ofstream(rig.folder.path() / "large.tre", std::ios::binary) << "1\r\n\"NNNNNNY\"\r\n";
  rig.command("Llarge.tre\r");
  EXPECT_EQ(rig.marks(), "NNNNNNY");

  // Nothing changes when the file is missing, is no tree file, or its start person is not in this
  // database; the prompt line says why.
  const std::pair<std::string, std::string> refusals[] = {
      {"missing.tre", " File not found.  Press any key to continue "},
      {"words.tre", " Not a tree file of this database.  Press any key to continue "},
      {"start.tre", " Not a tree file of this database.  Press any key to continue "},
  };
  std::ofstream(rig.folder.path() / "words.tre", std::ios::binary) << "0 HEAD\r\n1 SOUR\r\n";
  std::ofstream(rig.folder.path() / "start.tre", std::ios::binary) << "6\r\n\"NNNNN\"\r\n";
  for (const auto& [name, message] : refusals) {
    rig.command("L" + name + "\rx");
    EXPECT_EQ(rig.prompt(), row(message)) << name;
    EXPECT_EQ(rig.start(), 1);
    EXPECT_EQ(rig.marks(), "NNNNNNY");
  }
}

TEST(TreeMarking, SavingWithoutANameWritesNothingAndAFailedSaveSaysSo) {
  Tree rig;
  rig.command("S\x1B");
  rig.command("S   \r");
  rig.command("L\r");
  EXPECT_TRUE(std::filesystem::is_empty(rig.folder.path()));
  rig.command("Sno/such/folder.tre\rx");
  EXPECT_EQ(rig.prompt(), row(" File cannot be written.  Press any key to continue "));
  EXPECT_TRUE(std::filesystem::is_empty(rig.folder.path()));
}

}  // namespace
}  // namespace krw::browse

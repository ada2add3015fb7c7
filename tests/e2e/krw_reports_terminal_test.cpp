// The group sheets and the register of krw in a real terminal, from the menus to the print file.
#include <gtest/gtest.h>

#include <string>

#include "testing/family_builder.h"
#include "testing/files.h"
#include "testing/temp_folder.h"
#include "testing/tmux_pane.h"
#include "testing/wait.h"

namespace {

using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::TmuxPane;

const std::string kKrw = std::string(KRW_BIN_DIR) + "/krw";

// Adam and Bea with Carl; Carl and Dina with Emil.
void write_family(const std::filesystem::path& folder) {
  testing_support::FamilyBuilder f;
  const auto adam = f.person("Adam /Fern/", 'M', {.birth = 18400101, .birth_place = "Leeds, Yorkshire"});
  const auto bea = f.person("Bea /Gale/", 'F', {.birth = 18420202});
  const auto carl = f.person("Carl /Fern/", 'M', {.birth = 18650303});
  const auto dina = f.person("Dina /Moss/", 'F');
  const auto emil = f.person("Emil /Fern/", 'M', {.birth = 18900000});
  f.marry(adam, bea, {18640404, "Leeds"}, {carl});
  f.marry(carl, dina, {}, {emil});
  f.rank_index();
  ASSERT_EQ(f.write(folder), "");
}

void start_krw(TmuxPane& pane) {
  pane.run(kKrw + "; echo EXIT=$?");
  ASSERT_TRUE(pane.wait_for(" Press any key ")) << pane.screen();
  pane.type("x");
  ASSERT_TRUE(pane.wait_for("Page     1")) << pane.screen();
}

// The print file is complete once it ends with the initialization string that ends every job.
bool job_done(const std::filesystem::path& prn, std::size_t jobs) {
  const std::string printed = read_file(prn);
  std::size_t ends = 0;
  for (std::size_t at = 0; (at = printed.find("\f\x1B@", at)) != std::string::npos; at += 3) ++ends;
  return ends >= jobs && printed.ends_with("\f\x1B@");
}

TEST(KrwReportsInTerminal, AGroupSheetAndTheRegisterFromTheMenus) {
  TempFolder folder;
  write_family(folder.path());
  TmuxPane pane(folder.path());
  start_krw(pane);
  const auto prn = folder.path() / "prn";

  pane.type("p");
  ASSERT_TRUE(pane.wait_for("Group sheet")) << pane.screen();
  pane.type("g");
  ASSERT_TRUE(pane.wait_for("Family Group Sheet Printing Options")) << pane.screen();
  pane.type("t");
  ASSERT_TRUE(testing_support::wait_until([&] { return job_done(prn, 1); })) << pane.screen();
  ASSERT_TRUE(pane.wait_for("Last Wall chart")) << pane.screen();
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Register report")) << pane.screen();
  pane.type("r");
  ASSERT_TRUE(pane.wait_for("Register Printing Options")) << pane.screen();
  pane.type("r");
  // Once printed, the choice line offers the index of the register's people.
  ASSERT_TRUE(pane.wait_for("print Register report   Index   [ESC] Cancel")) << pane.screen();
  pane.type("i");
  ASSERT_TRUE(pane.wait_for("Index Printing Options")) << pane.screen();
  pane.type("i");
  ASSERT_TRUE(testing_support::wait_until([&] {
    return read_file(prn).find("Gen  Reg#") != std::string::npos;
  })) << pane.screen();
  ASSERT_TRUE(pane.wait_for("Register Printing Options")) << pane.screen();
  pane.press("Escape");
  // Leaving the register's options ends its job after the index's own.
  ASSERT_TRUE(testing_support::wait_until([&] { return read_file(prn).ends_with("\f\x1B@\x1B@"); }))
      << pane.screen();
  ASSERT_TRUE(pane.wait_for("Three gen or")) << pane.screen();
  pane.press("Escape");
  ASSERT_TRUE(pane.wait_for("Quit")) << pane.screen();
  pane.type("q");
  ASSERT_TRUE(pane.wait_for("EXIT=0")) << pane.screen();

  const std::string printed = read_file(prn);
  // The sheet of page 1 in condensed print, with Adam's strip, Carl in the children and Dina his spouse.
  const auto sheet = printed.find("\x1B\x0F\xB3 HUSBAND: Adam FERN ");
  ASSERT_NE(sheet, std::string::npos) << printed;
  EXPECT_NE(printed.find("\xBA HUSB: Adam FERN" + std::string(17, ' ') + "1840\r\n", sheet),
            std::string::npos);
  EXPECT_NE(printed.find("\xB3  1\xB3"
                         "Carl FERN",
                         sheet),
            std::string::npos);
  EXPECT_NE(printed.find("\xB3"
                         "Dina MOSS" +
                             std::string(16, ' ') + "\xB3",
                         sheet),
            std::string::npos);
  // The register after it: its mode command, the page heading, both generations and Emil as number 3.
  const auto reg = printed.find("\f\x1B@\x0F", sheet);
  ASSERT_NE(reg, std::string::npos) << printed;
  const std::string margin(10, ' ');
  for (const std::string& line : {margin + "Descendants of Adam FERN", margin + "Generation:  1",
                                  margin + "1       Adam FERN, born on 1 Jan 1840", margin + "Generation:  2",
                                  margin + "        +2      Carl FERN, son of Adam FERN and Bea",
                                  margin + "        3       Emil FERN, son of Carl FERN and Dina"}) {
    EXPECT_NE(printed.find("\r\n" + line, reg), std::string::npos) << line << "\n" << printed.substr(reg);
  }
  // Each generation on a page of its own, then the index of the register's people and their spouses:
  // Dina with Carl's generation and number.
  EXPECT_NE(printed.find("\r\n" + std::string(40, ' ') + "- 2 -\r\n\f", reg), std::string::npos);
  const auto index = printed.find(std::string(16, ' ') + "INDEX\r\n", reg);
  ASSERT_NE(index, std::string::npos) << printed.substr(reg);
  for (const char* entry : {" Adam \xFA", " Bea \xFA", " Carl \xFA", " Emil \xFA", " Dina \xFA"}) {
    EXPECT_NE(printed.find("\r\n" + std::string(16, ' ') + std::string(entry), index), std::string::npos)
        << entry;
  }
  EXPECT_NE(printed.find(" Dina \xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA\xFA \xFA\xFA\xFA\xFA "
                         "\xFA\xFA\xFA\xFA     4     2" +
                             std::string(11, ' ') + "2     2\r\n",
                         index),
            std::string::npos)
      << printed.substr(index);
  // The index ends its job, and leaving the register's options ends the register's.
  EXPECT_TRUE(printed.ends_with("I1\f\x1B@\x1B@")) << printed.substr(printed.size() - 80);
}

}  // namespace

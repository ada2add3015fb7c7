#include "krw/print/printer_config.h"

#include <gtest/gtest.h>

#include "tests/krw/printer_rig.h"

namespace krw::print {
namespace {

using testing::attribute;

struct Config : testing::PrinterRig {
  void configure_with(std::string_view keys) {
    console.type(keys);
    configure(*printer);
    EXPECT_EQ(console.keys_left(), 0u);
  }
  PrinterSettings& settings() { return printer->settings; }
  const platform::Screen& at_key(std::size_t i) const { return console.screens_at_keys().at(i); }
};

TEST(PrinterConfiguration, TheScreen) {
  Config rig;
  rig.configure_with("\x1B");
  const platform::Screen& s = rig.at_key(0);
  EXPECT_EQ(s.row_text(16, 1, 25), "\xDA\xB4Printer Configuration\xC3\xC4");
  EXPECT_EQ(s.row_text(17, 3, 10), "Commands");
  EXPECT_EQ(s.row_text(18, 4, 18), "Device:     prn");
  EXPECT_EQ(s.row_text(19, 4, 20), "Initialize: 27,64");
  EXPECT_EQ(s.row_text(20, 4, 20), "Begin Bold: 27,69");
  EXPECT_EQ(s.row_text(21, 4, 20), "End Bold  : 27,70");
  EXPECT_EQ(s.row_text(22, 4, 18), "pOstscript: No ");  // the key letter is the "O"
  EXPECT_EQ(s.cell(22, 5).attr, attribute(11, 7));
  EXPECT_EQ(s.row_text(23, 3, 7), "Other");
  EXPECT_EQ(s.row_text(24, 4, 20), "Paper: Continuous");
  EXPECT_EQ(s.row_text(24, 27, 41), "Character trans");
  EXPECT_EQ(s.row_text(24, 46, 75), "Save config   [ESC] Print Menu");
  EXPECT_EQ(rig.kit->window_count(), 0);
}

TEST(PrinterConfiguration, ControlStringsAreTypedAsCodeLists) {
  Config rig;
  rig.configure_with(
      "I\b\b\b\b\b27,,15,\r"  // empty parts are 0
      "B\b\b300\r"            // above 255: refused, the codes stay
      "E\b\b34\r"             // a double quote cannot be kept in prtopt.krw
      "\x1B");
  EXPECT_EQ(rig.settings().init_string, std::string("\x1B\0\x0F", 3));
  EXPECT_EQ(rig.settings().bold_on,
            "\x1B"
            "E");
  EXPECT_EQ(rig.settings().bold_off,
            "\x1B"
            "F");
  EXPECT_EQ(rig.console.beeps(), 2);
  EXPECT_EQ(rig.console.screens_at_keys().back().row_text(19, 16, 30), "27,0,15        ");
}

TEST(PrinterConfiguration, TheDeviceIsOpenedAnewEvenWhenItsNameStays) {
  Config rig;
  rig.configure_with("D\x1B\x1B");
  EXPECT_EQ(rig.settings().device, "prn");
  EXPECT_TRUE(std::filesystem::exists(rig.folder.path() / "prn"));  // the memory channel was replaced

  Config named;
  named.configure_with(
      "D\b\b\bout/\"x\r"  // a double quote cannot be kept in prtopt.krw
      "D\b\b\bcharts.ps\r\x1B");
  EXPECT_EQ(named.settings().device, "charts.ps");
  EXPECT_EQ(named.console.beeps(), 1);
  EXPECT_EQ(named.console.screens_at_keys().back().row_text(18, 4, 80),
            "Device:     charts.ps" + std::string(55, ' ') + "\xB3");
  EXPECT_TRUE(std::filesystem::exists(named.folder.path() / "charts.ps"));

  Config missing;
  missing.configure_with("D\b\b\bno/prn\rx\x1B");
  EXPECT_EQ(missing.console.screens_at_keys().at(11).row_text(8, 8, 73), ui::center_text("no/prn", 66));
  EXPECT_FALSE(missing.printer->channel);
}

TEST(PrinterConfiguration, PrinterKindPaperAndSaving) {
  Config rig;
  rig.configure_with("OPPPSX\x1B");
  const platform::Screen& s = rig.console.screens_at_keys().back();
  EXPECT_EQ(s.row_text(22, 16, 18), "Yes");
  EXPECT_EQ(s.row_text(24, 11, 22), "Single Sheet");
  EXPECT_EQ(rig.console.screens_at_keys().at(2).row_text(24, 11, 22), "Single Sheet");
  EXPECT_EQ(rig.console.screens_at_keys().at(3).row_text(24, 11, 22), "Continuous  ");
  EXPECT_EQ(rig.settings().postscript, 1);
  EXPECT_EQ(rig.settings().single_sheet, 1);
  EXPECT_EQ(rig.console.beeps(), 1);  // "X"
  EXPECT_EQ(load_settings(rig.folder.path()).settings, rig.settings());

  // A save that fails says so rather than passing for done.
  Config failing;
  std::filesystem::create_directory(failing.folder.path() / "prtopt.krw");
  failing.configure_with("Sx\x1B");
  EXPECT_EQ(
      failing.console.screens_at_keys().at(1).row_text(7, 8, 73).find("cannot be saved") != std::string::npos,
      true);
}

TEST(PrinterConfiguration, TheTranslationTable) {
  Config rig;
  rig.configure_with(
      "C"
      "A43\r"       // the top left corner prints as "+"
      "B300\r\x1B"  // above 255: asked again; ESC keeps the old code
      "C34\r7\r"    // a double quote cannot be kept in prtopt.krw
      "\x1B\x1B");
  const platform::Screen& table = rig.at_key(1);
  EXPECT_EQ(table.row_text(12, 1, 31),
            "\xDA\xB4"
            "Character Translation Table\xC3\xC4");
  EXPECT_EQ(table.row_text(14, 3, 11), "A \xDA = 218");
  EXPECT_EQ(table.cell(14, 3).attr, attribute(11, 7));
  EXPECT_EQ(table.row_text(22, 68, 76), "^ \xD5 = 213");  // entry 30, the last of the sixth column
  EXPECT_EQ(table.row_text(24, 3, 44), "[ESC] Return To Printer Configuration Menu");
  EXPECT_EQ(rig.at_key(2).row_text(24, 9, 39), "Cancel, Restore Old Value      ");
  EXPECT_EQ(rig.at_key(5).row_text(14, 9, 11), " 43");
  EXPECT_EQ(rig.settings().translation.substr(0, 3), "+\xBF\x07");
  EXPECT_EQ(rig.console.beeps(), 2);
}

// An entry's field is as wide as the five digits that can be typed: a refused number leaves no digit
// beside the code in force.
TEST(PrinterConfiguration, ATranslationEntryShowsTheCodeInForceOverItsWholeField) {
  Config rig;
  rig.configure_with(
      "CD40000\r\x1B"                                     // entry D at row 20, column 9
      "F7\r\x1B\x1B");                                    // entry F at row 14, column 22
  EXPECT_EQ(rig.at_key(8).row_text(20, 9, 13), "     ");  // asked again, the field blank
  EXPECT_EQ(rig.at_key(9).row_text(20, 9, 13), "192  ");  // ESC: the old code stays
  EXPECT_EQ(rig.at_key(12).row_text(14, 22, 26), "  7  ");
  EXPECT_EQ(rig.settings().translation[3], '\xC0');
  EXPECT_EQ(rig.settings().translation[5], '\x07');
}

}  // namespace
}  // namespace krw::print

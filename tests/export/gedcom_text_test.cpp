#include "krw/export/gedcom_text.h"

#include <gtest/gtest.h>

#include "gedscan/charset.h"
#include "gedscan/date.h"

namespace krw::gedcom_export {
namespace {

TEST(GedcomText, DatesInGedcomFormKeepDayMonthAndEveryYear) {
  const std::pair<common::DateCode, std::string> cases[] = {
      {18500305, "5 MAR 1850"},
      {18501231, "31 DEC 1850"},
      {17890704, "4 JUL 1789"},
      {18500300, "MAR 1850"},
      {18500000, "1850"},
      {10000101, "1 JAN 1000"},
      {9990000, "999"},
      {0, ""},
      // Damaged codes: no year is no date; a month or day outside the calendar is left out.
      {1231, ""},
      {18501305, "1850"},
      {18500232, "FEB 1850"},
      {-18500305, ""},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(gedcom_date(code), text) << code;
}

// Our own reader turns every date the writer makes back into the same code.
TEST(GedcomText, TheReaderTakesTheDatesBack) {
  for (const common::DateCode code : {18500305, 18501231, 18500300, 18500000, 10000101, 20261205}) {
    EXPECT_EQ(gedscan::parse_date(gedcom_date(code), 2026), code) << code;
  }
}

TEST(GedcomText, PlaceLevelsKeepTheirPositions) {
  using Levels = std::array<std::string, 4>;
  const std::pair<Levels, std::string> cases[] = {
      {{"Boston", "", "", ""}, "Boston,,,"},
      {{"Boston", "Suffolk", "", ""}, "Boston, Suffolk"},
      {{"Boston", "", "Massachusetts", ""}, "Boston, , Massachusetts"},
      {{"", "Suffolk", "", ""}, ", Suffolk"},
      {{"", "", "", "USA"}, ", , , USA"},
      {{"Springfield", "Sangamon", "Illinois", "USA"}, "Springfield, Sangamon, Illinois, USA"},
      {{"", "", "", ""}, ""},
  };
  for (const auto& [levels, text] : cases) EXPECT_EQ(gedcom_place(levels), text) << text;
}

TEST(GedcomText, ControlCodesAreDroppedAndNameWordsKeepTheirBlanksAndSlashes) {
  EXPECT_EQ(without_control_codes("Jo\r\nhn\x1B\t\x7F"
                                  "e\x82"),
            "Johne\x82");
  EXPECT_EQ(without_control_codes(std::string("a\0b", 3)), "ab");
  EXPECT_EQ(name_word("van der Berg"), "van_der_Berg");
  EXPECT_EQ(name_word("A/B"), "A\\B");
}

// The header says UTF-8; every code page 437 character that a text can hold comes back from our own
// reader as the same byte.
TEST(GedcomText, EveryTextCharacterComesBackFromTheReader) {
  std::string all;
  for (int code = 32; code < 256; ++code) {
    if (code != 127) all.push_back(static_cast<char>(code));
  }
  const std::string encoded = file_text(all);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(encoded.data()),
                                            encoded.size());
  EXPECT_EQ(gedscan::charset_from_name(kCharacterSet, [] { return true; }), gedscan::Charset::utf8);
  EXPECT_EQ(gedscan::to_cp437(bytes, gedscan::Charset::utf8), all);
}

}  // namespace
}  // namespace krw::gedcom_export

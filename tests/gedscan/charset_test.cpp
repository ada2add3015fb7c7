#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gedscan/charset.h"
#include "gedscan/reader.h"

namespace gedscan {
namespace {

std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

std::vector<std::uint8_t> utf16(std::u16string_view s, bool little_endian, bool bom) {
  std::vector<std::uint8_t> out;
  const auto put = [&](char16_t c) {
    const auto lo = static_cast<std::uint8_t>(c & 0xFF);
    const auto hi = static_cast<std::uint8_t>(c >> 8);
    if (little_endian) {
      out.push_back(lo);
      out.push_back(hi);
    } else {
      out.push_back(hi);
      out.push_back(lo);
    }
  };
  if (bom) put(0xFEFF);
  for (char16_t c : s) put(c);
  return out;
}

std::string decoded(const std::vector<std::uint8_t>& file) {
  const DetectedCharset d = detect_charset(file);
  return to_cp437(std::span<const std::uint8_t>(file).subspan(d.bom_length), d.charset);
}

TEST(DetectCharset, ByteOrderMarkThenUtf16PatternThenHeader) {
  struct Case {
    std::vector<std::uint8_t> head;
    Charset charset;
    std::size_t bom;
  };
  const Case cases[] = {
      {bytes("\xEF\xBB\xBF"
             "0 HEAD\r\n1 CHAR ANSEL\r\n"),
       Charset::utf8, 3},  // the mark wins over CHAR
      {utf16(u"0 HEAD\n", true, true), Charset::utf16le, 2},
      {utf16(u"0 HEAD\n", false, true), Charset::utf16be, 2},
      {utf16(u"0 HEAD\n1 CHAR ANSI\n", true, false), Charset::utf16le, 0},
      {utf16(u"0 HEAD\n", false, false), Charset::utf16be, 0},
      {bytes("0 HEAD\n1 SOUR X\n1 CHAR ANSEL\n0 TRLR\n"), Charset::ansel, 0},
      {bytes("0 HEAD\r1 CHAR UTF-8\r"), Charset::utf8, 0},
      {bytes("0 HEAD\n1 CHAR ANSI\n"), Charset::ansi, 0},
      {bytes("0 HEAD\n1 CHAR ascii\n"), Charset::ascii, 0},
      {bytes("0 HEAD\n1 CHAR IBMPC\n"), Charset::ibmpc, 0},
      {bytes("0 HEAD\n1 CHAR UNICODE\n"), Charset::utf8, 0},  // not UTF-16 bytes, so UTF-8
      // A CHAR line below a later record belongs to no header: the default for these bytes holds.
      {bytes("0 HEAD\n0 @I1@ INDI\n1 CHAR ANSI\n1 NOTE \xE2"
             "e\n"),
       Charset::ansel, 0},
      // No CHAR: UTF-8 when the bytes are valid UTF-8, else the GEDCOM default.
      {bytes("0 HEAD\n1 NOTE Jos\xC3\xA9\n"), Charset::utf8, 0},
      {bytes("0 HEAD\n1 NOTE Jos\xE2"
             "e\n"),
       Charset::ansel, 0},
  };
  for (const auto& c : cases) {
    const DetectedCharset d = detect_charset(c.head);
    EXPECT_EQ(d.charset, c.charset) << std::string(c.head.begin(), c.head.end());
    EXPECT_EQ(d.bom_length, c.bom);
  }
}

TEST(Cp437Decoder, AccentedNamesArriveAsCodePage437FromEveryCharacterSet) {
  const std::string jose_mueller = "Jos\x82 M\x81ller";
  EXPECT_EQ(to_cp437(bytes("Jos\xC3\xA9 M\xC3\xBCller"), Charset::utf8), jose_mueller);
  EXPECT_EQ(to_cp437(bytes("Jose\xCC\x81 Mu\xCC\x88ller"), Charset::utf8), jose_mueller);  // combining marks
  EXPECT_EQ(to_cp437(bytes("Jos\xE2"
                           "e M\xE8"
                           "uller"),
                     Charset::ansel),
            jose_mueller);  // accent first
  EXPECT_EQ(to_cp437(bytes("Jos\xE9 M\xFCller"), Charset::ansi), jose_mueller);
  EXPECT_EQ(to_cp437(bytes("Jos\x82 M\x81ller"), Charset::ibmpc), jose_mueller);
  EXPECT_EQ(decoded(utf16(u"Jos\u00E9 M\u00FCller", true, true)), jose_mueller);
  EXPECT_EQ(decoded(utf16(u"Jos\u00E9 M\u00FCller", false, true)), jose_mueller);
}

TEST(Cp437Decoder, LettersWithoutACodeFoldToThePlainLetterOrAQuestionMark) {
  // Zelníčková: í exists in code page 437, č and á... á exists, č folds to c.
  EXPECT_EQ(to_cp437(bytes("Zeln\xC3\xAD\xC4\x8Dkov\xC3\xA1"), Charset::utf8),
            "Zeln\xA1"
            "ckov\xA0");
  EXPECT_EQ(to_cp437(bytes("\xC5\x81\xC3\x98\xC4\x90"), Charset::utf8), "LOD");  // stroked letters
  EXPECT_EQ(to_cp437(bytes("\xD0\x98\xD0\xB2"), Charset::utf8), "??");           // Cyrillic
  EXPECT_EQ(to_cp437(bytes("\xCE\x93"), Charset::utf8), "\xE2");                 // Greek Gamma has a code
  EXPECT_EQ(to_cp437(bytes("\xF0\x9F\x98\x80"), Charset::utf8), "?");            // beyond 16 bits
  EXPECT_EQ(to_cp437(bytes("\xA1\xB2\xCF"), Charset::ansel), "Lo\xE1");          // ANSEL specials
  EXPECT_EQ(to_cp437(bytes("\xE9"
                           "c\xF0"
                           "c"),
                     Charset::ansel),
            "c\x87");                                           // caron folds, cedilla has a code
  EXPECT_EQ(to_cp437(bytes("\x80\x9F"), Charset::ansi), "?Y");  // euro sign, Y with diaeresis
}

TEST(Cp437Decoder, BrokenInputBecomesQuestionMarksAndLoseNothingElse) {
  EXPECT_EQ(to_cp437(bytes("a\xC3(b"), Charset::utf8), "a?(b");
  EXPECT_EQ(to_cp437(bytes("a\xFF"
                           "b"),
                     Charset::utf8),
            "a?b");
  EXPECT_EQ(to_cp437(bytes("ab\xC3"), Charset::utf8), "ab?");  // cut off at the end
  EXPECT_EQ(to_cp437(bytes("\xCC\x81"
                           "a"),
                     Charset::utf8),
            "a");  // an accent without a letter
  const std::vector<std::uint8_t> lone_low = {0xDC, 0x00, 0x00, 'a'};
  EXPECT_EQ(to_cp437(lone_low, Charset::utf16be), "?a");
  EXPECT_EQ(to_cp437(bytes("a\xE2"), Charset::ansel), "a");  // an accent with no letter after it
}

// A file without CHAR whose only non-ASCII letter lies far down: the letter decides as it would at the top.
TEST(FileSource, JudgesUtf8OnTheWholeFile) {
  const std::string filler = [] {
    std::string s = "0 HEAD\n";
    while (s.size() < 100000) s += "1 NOTE nothing but plain ASCII text to push the name down\n";
    return s;
  }();
  struct Case {
    std::string name;  // the bytes of the name in the file
    Charset charset;
  };
  const Case cases[] = {
      {"Jos\xE2"
       "e",
       Charset::ansel},  // an ANSEL accent: the file is not UTF-8
      {"Jos\xC3\xA9", Charset::utf8},
  };
  for (const auto& c : cases) {
    const std::string file_text = filler + "0 @I1@ INDI\n1 NAME " + c.name + " /X/\n0 TRLR\n";
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(file_text.data(), 1, file_text.size(), file);
    std::rewind(file);
    FileSource source(file);
    EXPECT_EQ(source.charset(), c.charset) << c.name;
    std::string text;
    while (source.read(text)) {
    }
    EXPECT_FALSE(source.failed());
    EXPECT_EQ(text, filler + "0 @I1@ INDI\n1 NAME Jos\x82 /X/\n0 TRLR\n") << c.name;
  }
}

TEST(Cp437Decoder, AByteOrderMarkInsideTheFileShowsNothing) {
  // Two files joined one after the other: the second one's mark stands before a level number.
  EXPECT_EQ(decoded(bytes("\xEF\xBB\xBF"
                          "0 HEAD\n\xEF\xBB\xBF"
                          "0 TRLR\n")),
            "0 HEAD\n0 TRLR\n");
  EXPECT_EQ(decoded(utf16(u"0 HEAD\n\uFEFF0 TRLR\n", true, true)), "0 HEAD\n0 TRLR\n");
  // A no-break space becomes code page 437's, which the reader skips before a level number.
  EXPECT_EQ(to_cp437(bytes("\xA0"
                           "0 TRLR"),
                     Charset::ansi),
            "\xFF"
            "0 TRLR");
  EXPECT_EQ(to_cp437(bytes("\xC2\xA0"), Charset::utf8), "\xFF");
}

TEST(Cp437Decoder, PiecesGiveTheSameTextAsTheWhole) {
  const std::string text = "1 NAME Jose\xCC\x81 /M\xC3\xBCller/\r\n1 NOTE \xE2\x82\xAC ok\r\n";
  const std::string whole = to_cp437(bytes(text), Charset::utf8);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    Cp437Decoder decoder(Charset::utf8);
    std::string out;
    const auto all = bytes(text);
    decoder.decode(std::span<const std::uint8_t>(all).first(cut), out);
    decoder.decode(std::span<const std::uint8_t>(all).subspan(cut), out);
    decoder.finish(out);
    EXPECT_EQ(out, whole) << cut;
  }
}

}  // namespace
}  // namespace gedscan

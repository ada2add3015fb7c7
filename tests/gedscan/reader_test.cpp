#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gedscan/node.h"
#include "gedscan/pool.h"
#include "gedscan/reader.h"

namespace gedscan {
namespace {

// Every record of a text as lines "depth:text", depth-first, or the status that stopped the reading.
struct ReadResult {
  std::vector<std::vector<std::string>> records;
  ReadStatus status = ReadStatus::end;
  long lines = 0;
  bool joined = false;  // some text without a level number was joined to a line
};

void flatten(const Node* node, int depth, std::vector<std::string>& out) {
  for (; node != nullptr; node = node->next_sibling) {
    out.push_back(std::to_string(depth) + ":" + std::string(node->text));
    flatten(node->first_child, depth + 1, out);
  }
}

ReadResult read_all(const std::string& text, std::size_t limit = 0) {
  StringSource source(text);
  RecordReader reader(source, limit);
  Pool pool;
  ReadResult result;
  while (true) {
    Node* top = nullptr;
    result.status = reader.read(pool, top);
    if (result.status != ReadStatus::record) break;
    EXPECT_EQ(top->parent, nullptr);
    EXPECT_EQ(top->next_sibling, nullptr);
    result.records.emplace_back();
    flatten(top, 0, result.records.back());
    result.joined = result.joined || !reader.joined_nodes().empty();
    pool.reset();
  }
  result.lines = reader.line_count();
  return result;
}

using Lines = std::vector<std::string>;

TEST(RecordReader, BuildsOneTreePerLevelZeroRecord) {
  const auto r = read_all("0 HEAD\n1 SOUR X\n2 VERS 1\n1 CHAR ASCII\n0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n");
  EXPECT_EQ(r.status, ReadStatus::end);
  ASSERT_EQ(r.records.size(), 3U);
  EXPECT_EQ(r.records[0], (Lines{"0:HEAD", "1:SOUR X", "2:VERS 1", "1:CHAR ASCII"}));
  EXPECT_EQ(r.records[1], (Lines{"0:@I1@ INDI", "1:NAME A /B/"}));
  EXPECT_EQ(r.records[2], (Lines{"0:TRLR"}));
  EXPECT_EQ(r.lines, 7);
}

TEST(RecordReader, LineEndsBlankLinesAndLeadingBlanksAreHarmless) {
  const Lines expected = {"0:@I1@ INDI", "1:NAME A", "1:SEX M"};
  for (const std::string text :
       {"0 @I1@ INDI\r\n1 NAME A\r\n1 SEX M\r\n",           // CR LF
        "0 @I1@ INDI\r1 NAME A\r1 SEX M\r",                 // CR alone
        "0 @I1@ INDI\n\r1 NAME A\n\r1 SEX M\n\r",           // LF CR
        "\n\n  0 @I1@ INDI\n\n   1\tNAME A\n \t\n1 SEX M",  // blanks, tab, no last line end
        "junk\n0 @I1@ INDI\n1 NAME A\n1 SEX M\n",           // before the first level
        "0 @I1@ INDI\r\n1 NAME A\r\n1 SEX M\r\n\x1A"}) {    // DOS end-of-file mark
    const auto r = read_all(text);
    ASSERT_EQ(r.records.size(), 1U) << text;
    EXPECT_EQ(r.records[0], expected) << text;
    EXPECT_FALSE(r.joined) << text;
  }
  EXPECT_EQ(read_all("").records.size(), 0U);
  EXPECT_EQ(read_all("\n \n").records.size(), 0U);
}

// Concatenated files, files from other systems and hand edits leave bytes before a level number; the
// line is still a line of its own, not text of the line before it.
TEST(RecordReader, StrayBytesBeforeALevelNumberAreSkipped) {
  const std::string strays[] = {
      std::string("\f"),           // a form feed between concatenated files
      std::string(1, '\0'),        // a zero byte
      std::string("\x7F"),         // DEL
      std::string("\xFF"),         // a no-break space (0xA0 of an ANSI file, once decoded)
      std::string(" \t\x1A\x1B"),  // blanks, a tab, Ctrl-Z, ESC
  };
  for (const auto& stray : strays) {
    const auto r = read_all("0 @I1@ INDI\n1 NAME A\n" + stray + "1 SEX F\n" + stray + "0 @I2@ INDI\n" +
                            stray + "\n" + stray + "1 NAME B\n");
    ASSERT_EQ(r.records.size(), 2U) << stray;
    EXPECT_EQ(r.records[0], (Lines{"0:@I1@ INDI", "1:NAME A", "1:SEX F"}));
    EXPECT_EQ(r.records[1], (Lines{"0:@I2@ INDI", "1:NAME B"}));
    EXPECT_FALSE(r.joined);
  }
}

TEST(RecordReader, RecordsKnowTheLineOfTheFileTheyBeginOn) {
  // Blank lines and the second half of a CR LF are not lines of their own; a joined line and a
  // continuation are.
  StringSource source("0 HEAD\r\n\r\n0 @I1@ INDI\n1 NOTE a\n+b\n1 NOTE c\nd\n\f0 @I2@ INDI\n\n\n  0 TRLR");
  RecordReader reader(source);
  Pool pool;
  Node* top = nullptr;
  std::vector<long> lines;
  while (reader.read(pool, top) == ReadStatus::record) lines.push_back(reader.record_line());
  EXPECT_EQ(lines, (std::vector<long>{1, 3, 8, 11}));
  EXPECT_EQ(reader.gedcom_lines(), 6);
}

TEST(RecordReader, OnlyLinesWithALevelAndATagAreGedcomLines) {
  const std::pair<std::string, long> cases[] = {
      {std::string(5000, '\0'), 0},     // zero bytes: no line at all
      {"Dear John,\nhello.\n", 0},      // no level number
      {"1\n2 ???\n", 0},                // levels without a tag
      {"0 HEAD\n1 _UID 12\n2 X\n", 3},  // user tags count
  };
  for (const auto& [text, expected] : cases) {
    StringSource source(text);
    RecordReader reader(source);
    Pool pool;
    Node* top = nullptr;
    while (reader.read(pool, top) == ReadStatus::record) pool.reset();
    EXPECT_EQ(reader.gedcom_lines(), expected) << text;
  }
}

TEST(RecordReader, PlusAfterALineEndContinuesTheLine) {
  const auto r = read_all("0 @N1@ NOTE first\n+second\n1 CONT third\n");
  ASSERT_EQ(r.records.size(), 1U);
  EXPECT_EQ(r.records[0], (Lines{"0:@N1@ NOTE first\n+second", "1:CONT third"}));
  EXPECT_EQ(r.lines, 2);  // a line with its continuation counts once
}

TEST(RecordReader, TextWithoutALevelNumberJoinsTheLineBefore) {
  // A stray line end inside a value must not turn the digits of the text into a level number.
  StringSource source("0 @I1@ INDI\n1 NOTE <div id=\"j1\">\n<p style=\"color: #481000;\">War\n1 SEX F\n");
  RecordReader reader(source);
  Pool pool;
  Node* top = nullptr;
  ASSERT_EQ(reader.read(pool, top), ReadStatus::record);
  Lines lines;
  flatten(top, 0, lines);
  EXPECT_EQ(lines,
            (Lines{"0:@I1@ INDI", "1:NOTE <div id=\"j1\">\n<p style=\"color: #481000;\">War", "1:SEX F"}));
  ASSERT_EQ(reader.joined_nodes().size(), 1U);
  EXPECT_EQ(reader.joined_nodes()[0], top->first_child);
}

TEST(RecordReader, ALineMoreThanOneLevelDeeperIsMalformed) {
  EXPECT_EQ(read_all("0 @I1@ INDI\n1 BIRT\n3 DATE 1850\n").status, ReadStatus::malformed);
  EXPECT_EQ(read_all("0 @I1@ INDI\n99999999999999999999 X\n").status, ReadStatus::malformed);
  // Going back up any number of levels is fine.
  const auto r = read_all("0 @I1@ INDI\n1 BIRT\n2 DATE 1850\n3 X\n1 SEX M\n");
  EXPECT_EQ(r.status, ReadStatus::end);
  EXPECT_EQ(r.records[0], (Lines{"0:@I1@ INDI", "1:BIRT", "2:DATE 1850", "3:X", "1:SEX M"}));
}

TEST(RecordReader, ARecordOfAnyLengthIsReadWhole) {
  std::string text = "0 @I1@ INDI\n1 NOTE start\n";
  for (int i = 0; i < 2000; ++i) text += "2 CONT line " + std::to_string(i) + " of a long note\n";
  text += "1 SEX M\n0 TRLR\n";
  ASSERT_GT(text.size(), 40000U);
  const auto r = read_all(text);
  ASSERT_EQ(r.records.size(), 2U);
  ASSERT_EQ(r.records[0].size(), 2003U);
  EXPECT_EQ(r.records[0][2001], "2:CONT line 1999 of a long note");
  EXPECT_EQ(r.records[0].back(), "1:SEX M");
}

TEST(RecordReader, ALimitRefusesALongerRecord) {
  // Level digit, blank, text and line end count: "0 AB\n" is 5 bytes.
  EXPECT_EQ(read_all("0 AB\n1 CD\n", 10).status, ReadStatus::end);
  EXPECT_EQ(read_all("0 AB\n1 CDE\n", 10).status, ReadStatus::too_long);
}

TEST(RecordReader, DeepNestingBuildsWithoutRecursion) {
  std::string text;
  for (int level = 0; level < 20000; ++level) text += std::to_string(level) + " X\n";
  StringSource source(text);
  RecordReader reader(source);
  Pool pool;
  Node* top = nullptr;
  ASSERT_EQ(reader.read(pool, top), ReadStatus::record);
  int depth = 0;
  for (const Node* n = top; n->first_child != nullptr; n = n->first_child) ++depth;
  EXPECT_EQ(depth, 19999);
  EXPECT_EQ(reader.read(pool, top), ReadStatus::end);
}

TEST(TextAccessors, CrossReferenceTagAndValue) {
  struct Case {
    const char* text;
    const char* xref;
    const char* tag;
    const char* value;
  };
  const Case cases[] = {
      {"@I12@ INDI", "@I12@", "INDI", ""},
      {"BIRT", "", "BIRT", ""},
      {"DATE 12 MAR 1850", "", "DATE", "12 MAR 1850"},
      {"NAME  John  /Smith/ ", "", "NAME", "John  /Smith/ "},
      {"  @F1@   FAM  ", "@F1@", "FAM", ""},
      {"HUSB @I1@", "", "HUSB", "@I1@"},
      {"HUSB\t@I1@", "", "HUSB", "@I1@"},  // a tab separates as a blank does
      {"@I1@\tINDI", "@I1@", "INDI", ""},
      {"NAME\t\tJohn /Smith/", "", "NAME", "John /Smith/"},
      {"@I12 INDI", "@I12 INDI", "", ""},  // no closing "@": no tag
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cross_reference(c.text), c.xref) << c.text;
    EXPECT_EQ(tag(c.text), c.tag) << c.text;
    EXPECT_EQ(value(c.text), c.value) << c.text;
  }
}

TEST(Find, WalksThePathInDocumentOrder) {
  StringSource source(
      "0 HEAD\n1 SOUR A\n1 SOUR B\n2 VERS 2\n1 NOTE\n2 CONT x\n1 SOUR C\n2 VERS 3\n2 VERS 4\n"
      "0 @F1@ FAM\n1 CHIL @I1@\n1 CHIL @I2@\n1 MARR\n1 CHIL @I3@\n");
  RecordReader reader(source);
  Pool pool;
  Node* head = nullptr;
  Node* fam = nullptr;
  ASSERT_EQ(reader.read(pool, head), ReadStatus::record);
  ASSERT_EQ(reader.read(pool, fam), ReadStatus::record);
  // The first SOUR has no VERS: the second SOUR's is the first found.
  ASSERT_NE(find(*head, "SOUR VERS"), nullptr);
  EXPECT_EQ(find(*head, "SOUR VERS")->text, "VERS 2");
  EXPECT_EQ(find(*head, "SOUR VERS", 3)->text, "VERS 4");
  EXPECT_EQ(find(*head, "SOUR VERS", 4), nullptr);
  EXPECT_EQ(find(*head, "SOUR", 3)->text, "SOUR C");
  EXPECT_EQ(find(*head, "NOTE CONT")->text, "CONT x");
  EXPECT_EQ(find(*head, "Sour"), nullptr);
  EXPECT_EQ(find(*head, ""), nullptr);
  EXPECT_EQ(find(*fam, "CHIL", 3)->text, "CHIL @I3@");
  std::vector<std::string_view> all;
  find_all(*head, "SOUR VERS", [&](const Node& n) { all.push_back(n.text); });
  EXPECT_EQ(all, (std::vector<std::string_view>{"VERS 2", "VERS 3", "VERS 4"}));
  EXPECT_EQ(find(*fam, "CHIL", 0), nullptr);
}

TEST(Pool, ResetKeepsOneBlockAndLargeRequestsGetTheirOwn) {
  Pool pool;
  void* small = pool.allocate(10);
  EXPECT_NE(small, nullptr);
  char* big = static_cast<char*>(pool.allocate(100000));
  big[99999] = 'x';  // the whole request is usable
  EXPECT_EQ(pool.block_count(), 2U);
  for (int i = 0; i < 1000; ++i) pool.make<Node>();
  EXPECT_GT(pool.block_count(), 2U);
  pool.reset();
  EXPECT_EQ(pool.block_count(), 1U);
  EXPECT_EQ(pool.allocate(10), small);
}

}  // namespace
}  // namespace gedscan

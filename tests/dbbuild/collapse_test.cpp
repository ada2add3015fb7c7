#include <gtest/gtest.h>

#include <functional>

#include "common/link_check.h"
#include "testing/family_files.h"
#include "testing/family_generator.h"
#include "tests/dbbuild/converted.h"

namespace dbbuild::testing {
namespace {

using common::link_problems;

using testing_support::cousin_marriage;
using testing_support::FamilyFiles;
using testing_support::FamilyShape;
using testing_support::generate_family;

// The screen from the collapse check to the new total.
std::string collapse_screen(const Converted& c) {
  const auto from = c.screen.find("Checking for pedigree collapse\n");
  const auto to = c.screen.find('\n', c.screen.find("Total database records: "));
  if (from == std::string::npos || to == std::string::npos) return c.screen;
  return c.screen.substr(from, to + 1 - from);
}

TEST(PedigreeCollapse, CousinsMarryingSplitTheSecondLineAtItsSibling) {
  const FamilyFiles f = cousin_marriage();
  const int george = 1;
  const int alan = 3;
  const int beth = 4;
  const int bert = 6;
  const int dora = 8;
  const Converted c = convert(f.files());
  ASSERT_TRUE(c.ok) << c.screen;
  EXPECT_EQ(collapse_screen(c),
            "Checking for pedigree collapse\n"
            "\n"
            "Collapse # 1  between     4 and     3: Sibling to Sibling link\n"
            "Beth Root\n"
            "Alan Root\n"
            "\n"
            "Total database records:  9 \n");
  // Beth keeps her parents and brother; her copy is Bert's wife and Dora's mother.
  const int copy = 9;
  EXPECT_EQ(c[beth].collapse_link, copy);
  EXPECT_EQ(c[beth].spouse, 0);
  EXPECT_EQ(c[beth].first_child, 0);
  EXPECT_EQ(c[beth].father, george);
  EXPECT_EQ(c.children(george), (std::vector<int>{alan, beth}));
  EXPECT_EQ(c[copy].collapse_link, -beth);
  EXPECT_EQ(c[copy].main_record, copy);
  EXPECT_EQ(c[copy].given1, c[beth].given1);
  EXPECT_EQ(c[copy].father, 0);
  EXPECT_EQ(c[copy].next_sibling, 0);
  EXPECT_EQ(c[copy].spouse, bert);
  EXPECT_EQ(c[bert].spouse, copy);
  EXPECT_EQ(c.children(copy), (std::vector<int>{dora}));
  EXPECT_EQ(c[dora].father, bert);
  EXPECT_EQ(link_problems(c.bytes, f.people()), std::vector<std::string>{});
}

TEST(PedigreeCollapse, ATreeWithoutCyclesIsLeftAlone) {
  FamilyFiles f;
  const int a = f.person("A", "X");
  const int b = f.person("B", "X", 'F');
  const int c1 = f.person("C", "X");
  const int d = f.person("D", "Y", 'F');
  f.family(a, b, {c1});
  f.family(c1, d, {f.person("E", "X")});
  f.family(a, f.person("F", "Z", 'F'));
  const Converted c = convert(f.files());
  ASSERT_TRUE(c.ok);
  EXPECT_EQ(collapse_screen(c), "Checking for pedigree collapse\n\nTotal database records:  7 \n");
  EXPECT_NE(c.screen.find("Database copied; total records:  7 \n"), std::string::npos);
}

struct CollapseCase {
  const char* what;
  std::function<FamilyFiles()> family;
  // The collapse's lines: the "Collapse #" line and the two names.
  std::string lines;
  int total;
};

FamilyFiles married_twice() {
  FamilyFiles f;
  const int man = f.person("Max", "Twice");
  f.person("Nell", "Other", 'F');
  const int wife = f.person("Wanda", "Twice", 'F');
  f.family(man, wife);
  f.family(man, wife);
  return f;
}

// Anna's brother's daughter marries Anna's son: Anna is reached again from her father's side.
FamilyFiles cousins_through_the_mother() {
  FamilyFiles f;
  const int root = f.person("Rolf", "Root");
  const int root_wife = f.person("Ruth", "Root", 'F');
  const int alan = f.person("Alan", "Root");
  const int anna = f.person("Anna", "Gale", 'F');
  const int carl = f.person("Carl", "Root");
  const int grandad = f.person("Gus", "Gale");
  const int grandma = f.person("Gwen", "Gale", 'F');
  const int ed = f.person("Ed", "Gale");
  const int ed_wife = f.person("Eva", "Gale", 'F');
  const int dora = f.person("Dora", "Gale", 'F');
  f.family(root, root_wife, {alan});
  f.family(alan, anna, {carl});
  f.family(grandad, grandma, {anna, ed});
  f.family(ed, ed_wife, {dora});
  f.family(carl, dora);
  return f;
}

// Record 1 is a man married twice; the daughter of his second marriage marries his first wife's brother.
// The walk enters his second record from that daughter and finds his first record already visited.
FamilyFiles entered_from_the_child() {
  FamilyFiles f;
  const int rob = f.person("Rob", "Reed");
  const int wilma = f.person("Wilma", "Wade", 'F');
  const int vera = f.person("Vera", "Vale", 'F');
  const int kim = f.person("Kim", "Reed", 'F');
  const int walt = f.person("Walt", "Wade");
  const int wade = f.person("Will", "Wade");
  const int wade_wife = f.person("Wyn", "Wade", 'F');
  f.family(rob, wilma);
  f.family(rob, vera, {kim});
  f.family(wade, wade_wife, {wilma, walt});
  f.family(walt, kim);
  return f;
}

// Ralf's second wife is his sister. The walk comes from her to Ralf's first record as her brother, and
// finds his second record, her husband, already visited: that record is split.
FamilyFiles entered_as_a_sibling() {
  FamilyFiles f;
  const int kim = f.person("Kim", "Ring", 'F');
  const int ralf = f.person("Ralf", "Ring");
  const int wilma = f.person("Wilma", "Wells", 'F');
  const int sis = f.person("Sis", "Ring", 'F');
  const int dad = f.person("Dad", "Ring");
  const int mum = f.person("Mum", "Ring", 'F');
  f.family(ralf, wilma);
  f.family(ralf, sis, {kim});
  f.family(dad, mum, {ralf, sis});
  return f;
}

// Person 1, named as the husband of a family although of sex "F", has a son who marries her.
FamilyFiles married_to_a_parent() {
  FamilyFiles f;
  const int pat = f.person("Pat", "Pell", 'F');
  const int wife = f.person("Wyn", "Pell", 'F');
  const int son = f.person("Sid", "Pell");
  f.family(son, pat);
  f.family(pat, wife, {son});
  return f;
}

TEST(PedigreeCollapse, EachLinkThatClosesACycleIsNamedAndSplit) {
  const CollapseCase cases[] = {
      {"the same couple in two families: the record entered from its spouse is split", married_twice,
       "Collapse # 1  between     4 and     1: Other Marriage link\nMax Twice\nMax Twice\n", 6},
      {"a mother reached again through her brother's line", cousins_through_the_mother,
       "Collapse # 1  between     4 and     5: Parent to Child link\nAnna Gale\nCarl Root\n", 11},
      {"entered from the child: the record entered is split", entered_from_the_child,
       "Collapse # 1  between     8 and     1: Other Marriage link\nRob Reed\nRob Reed\n", 9},
      {"entered as a brother: the other record is split", entered_as_a_sibling,
       "Collapse # 1  between     7 and     2: Other Marriage link\nRalf Ring\nRalf Ring\n", 8},
      {"a parent married to a child", married_to_a_parent,
       "Collapse # 1  between     3 and     1: Child to Parent link\nSid Pell\nPat Pell\n", 5},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const FamilyFiles f = k.family();
    const Converted c = convert(f.files());
    ASSERT_TRUE(c.ok) << c.screen;
    const std::string screen = collapse_screen(c);
    EXPECT_EQ(screen, "Checking for pedigree collapse\n\n" + k.lines +
                          "\nTotal database records:  " + std::to_string(k.total) + " \n");
    ASSERT_EQ(c.size(), k.total);
    // The one copy is the last record; it took over the split record's spouse and children.
    const int copy = k.total;
    const int split = -c[copy].collapse_link;
    ASSERT_GT(split, 0);
    EXPECT_EQ(c[split].collapse_link, copy);
    EXPECT_EQ(c[split].spouse, 0);
    EXPECT_EQ(c[split].first_child, 0);
    if (c[copy].spouse != 0) {
      EXPECT_EQ(c[c[copy].spouse].spouse, copy);
    }
    if (c[copy].sex == 'M') {
      for (int child : c.children(copy)) EXPECT_EQ(c[child].father, copy);
    }
    EXPECT_EQ(link_problems(c.bytes, f.people()), std::vector<std::string>{});
  }
}

// Two cross-references that agree in their first five characters make one person the husband and the
// wife of a family. The split cannot remove that cycle, and the second round meets it again.
TEST(PedigreeCollapse, ACollapseThatComesBackEndsTheConversion) {
  FamilyFiles f;
  const int pat = f.person("Pat", "Same");
  f.family(pat, pat);
  const Converted c = convert(f.files());
  EXPECT_FALSE(c.ok);
  const auto from = c.screen.find("Checking for pedigree collapse\n");
  ASSERT_NE(from, std::string::npos) << c.screen;
  EXPECT_EQ(c.screen.substr(from),
            "Checking for pedigree collapse\n"
            "\n"
            "Collapse # 1  between     1 and     1: Spouse to Spouse link\n"
            "Pat Same\n"
            "Pat Same\n"
            "\n"
            "Unable to remove the previous collapse.  Contact Brevant\n"
            "at the address in your manual to receive assistance with the following\n"
            "information:\n"
            "\n"
            "Previous collapse was  1  and  1 \n"
            "Collapsed added person  2 \n"
            "This collapse is  1  and  1 \n");
}

TEST(PedigreeCollapse, StopsWhenACopyWouldPassTheLastRecordNumber) {
  FamilyFiles f = cousin_marriage();
  while (f.people() < common::kMaxRecords) f.person("Filler", "Person");
  const Converted c = convert(f.files());
  EXPECT_FALSE(c.ok);
  EXPECT_NE(
      c.screen.find(
          "Database copied; total records:  32767 \nChecking for pedigree collapse\n\n"
          "Unable to continue conversion process - INDIVGED.KRW cannot hold more than 32767 records.\n"),
      std::string::npos)
      << c.screen;
}

// A name byte 0x9B loses its top bit and becomes ESC: shown as its glyph, it cannot clear the screen.
TEST(PedigreeCollapse, NamesInMessagesCannotActOnTheTerminal) {
  FamilyFiles f;
  const int pat = f.person("Pat", "Sa\x9b[2Jme");
  f.family(pat, pat);
  const Converted c = convert(f.files());
  EXPECT_EQ(c.screen.find('\x1b'), std::string::npos);
  EXPECT_NE(c.screen.find("\nPat Sa\xE2\x86\x90[2Jme\n"), std::string::npos) << c.screen;
}

// A line of descent far longer than any stack of nested calls could follow is walked to its end.
TEST(PedigreeCollapse, ALongLineOfDescentIsWalkedToTheEnd) {
  FamilyFiles f;
  constexpr int kGenerations = 12000;
  int father = f.person("Adam", "Line");
  int first_son = 0;
  for (int g = 0; g < kGenerations; ++g) {
    const int son = f.person("Son", "Line");
    if (first_son == 0) first_son = son;
    f.family(father, f.person("Wife", "Line", 'F'), {son});
    father = son;
  }
  // At the far end the last son marries again, a daughter of the first son's second family: a cycle
  // that the walk can only find at the bottom of its path.
  const int daughter = f.person("Dot", "Line", 'F');
  f.family(first_son, f.person("Second", "Wife", 'F'), {daughter});
  f.family(father, daughter);
  const Converted c = convert(f.files());
  ASSERT_TRUE(c.ok) << c.screen.substr(0, 2000);
  EXPECT_NE(c.screen.find("Collapse # 1 "), std::string::npos);
  EXPECT_EQ(c.screen.find("Collapse # 2 "), std::string::npos);
  EXPECT_EQ(link_problems(c.bytes, f.people()), std::vector<std::string>{});
}

// Taking up the last round where it can change nothing but the time it takes.
TEST(PedigreeCollapse, ResumingTheWalkGivesTheSameDatabaseAsRestartingIt) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    FamilyShape shape;
    shape.records = 3000;
    shape.seed = seed;
    shape.cousin_marriages = 0.4;
    shape.remarriages = 0.15;
    shape.missing_partners = 0.1;
    shape.unlinked = 5;
    const FamilyFiles f = generate_family(shape);
    const IntermediateFiles files = f.files();
    const Converted restarted = convert(files, CollapseRestart::from_record_1);
    const Converted resumed = convert(files, CollapseRestart::from_last_unchanged_visit);
    ASSERT_TRUE(resumed.ok) << resumed.screen;
    EXPECT_NE(resumed.screen.find("Collapse # 20 "), std::string::npos) << "too few collapses to compare";
    EXPECT_EQ(resumed.screen, restarted.screen);
    EXPECT_EQ(resumed.bytes, restarted.bytes);
    EXPECT_EQ(link_problems(resumed.bytes, f.people()), std::vector<std::string>{});
    // krw, which has no PEOPLE.KRW, finds nothing wrong either.
    EXPECT_EQ(link_problems(resumed.bytes), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace dbbuild::testing

/*
 * Loads grammar text into a tree of Nodes and checks what the tree carries: the pre and post
 * function numbers written after a tag, exact matching by grammar_child, and the statuses that
 * stop a load. It then checks that the shipped grammar loads whole, gives each top-level record
 * its function numbers, and holds every tag path that the checks and the intermediate files read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gedscan/grammar.h"
#include "gedscan_fixture.h"

namespace gedscan {
namespace {

TEST(Grammar, LineCarriesItsPreAndPostFunctions) {
  Pool pool;
  // "0 INDI 1 4" gives INDI pre function 1 and post function 4. A line without numbers, such as "1
  // NAME", gives 0 for both.
  const Node& root = testing::grammar_tree("0 INDI 1 4\n1 NAME\n0 TRLR 6\n0 X -3 0\n", pool);
  EXPECT_EQ(root.text, "grammar");
  const Node* indi = root.first_child;
  ASSERT_NE(indi, nullptr);
  EXPECT_EQ(indi->parent, &root);
  EXPECT_EQ(pre_function(*indi), 1);
  EXPECT_EQ(post_function(*indi), 4);
  EXPECT_EQ(pre_function(*indi->first_child), 0);
  EXPECT_EQ(post_function(*indi->first_child), 0);
  const Node* trlr = indi->next_sibling;
  EXPECT_EQ(pre_function(*trlr), 6);
  EXPECT_EQ(post_function(*trlr), 0);
  EXPECT_EQ(pre_function(*trlr->next_sibling), 0);  // negative and zero numbers mean none
  // A tag matches only whole and only in the same case.
  EXPECT_EQ(grammar_child(root, "INDI"), indi);
  EXPECT_EQ(grammar_child(root, "Indi"), nullptr);
  EXPECT_EQ(grammar_child(root, "IND"), nullptr);
  EXPECT_EQ(grammar_child(root, ""), nullptr);
  EXPECT_EQ(grammar_child(*indi, "NAME"), indi->first_child);
}

TEST(Grammar, ALevelJumpOrAnOversizedRecordStopsTheLoading) {
  Pool pool;
  // A jump from level 1 to level 3 is malformed.
  StringSource jump("0 INDI 1 4\n1 BIRT\n3 DATE\n");
  EXPECT_EQ(load_grammar(jump, pool).status, ReadStatus::malformed);
  std::string big = "0 INDI 1 4\n";
  while (big.size() <= kGrammarRecordLimit) big += "1 NAME\n";
  StringSource too_long(big);
  EXPECT_EQ(load_grammar(too_long, pool).status, ReadStatus::too_long);
}

TEST(Grammar, ShippedGrammarFitsItsLimitAndNamesTheFunctions) {
  Pool pool;
  StringSource source(testing::shipped_grammar());
  const LoadedGrammar g = load_grammar(source, pool);  // refuses a record over 2500 bytes
  ASSERT_EQ(g.status, ReadStatus::end);
  std::map<std::string, std::pair<int, int>> functions;
  for (const Node* r = g.root->first_child; r != nullptr; r = r->next_sibling) {
    // The table is keyed by the tag of each top-level grammar record.
    functions[std::string(tag(r->text))] = {pre_function(*r), post_function(*r)};
  }
  EXPECT_EQ(functions["HEAD"], std::make_pair(1, 2));
  EXPECT_EQ(functions["SUBM"], std::make_pair(1, 3));
  EXPECT_EQ(functions["INDI"], std::make_pair(1, 4));
  EXPECT_EQ(functions["FAM"], std::make_pair(1, 5));
  EXPECT_EQ(functions["TRLR"], std::make_pair(6, 0));
  // The tags the checks and the intermediate files read must all be there.
  for (const char* path : {"SOUR VERS", "DEST", "DATE", "CHAR", "FILE"}) {
    // Each path is a list of tags separated by blanks, which find walks down from the record's
    // grammar node.
    EXPECT_NE(find(*grammar_child(*g.root, "HEAD"), path), nullptr) << path;
  }
  for (const char* path : {"NAME", "ADDR CONT", "PHON", "COMM CONT", "STAL NAME", "STAL NUMB"}) {
    EXPECT_NE(find(*grammar_child(*g.root, "SUBM"), path), nullptr) << path;
  }
  for (const char* path : {"NAME", "TITL", "SEX", "BIRT DATE", "BIRT PLAC", "CHR DATE", "CHR PLAC",
                           "DEAT DATE", "DEAT PLAC", "BURI DATE", "BURI PLAC", "FAMS", "FAMC"}) {
    EXPECT_NE(find(*grammar_child(*g.root, "INDI"), path), nullptr) << path;
  }
  for (const char* path : {"HUSB", "WIFE", "CHIL", "MARR DATE", "MARR PLAC"}) {
    EXPECT_NE(find(*grammar_child(*g.root, "FAM"), path), nullptr) << path;
  }
}

}  // namespace
}  // namespace gedscan

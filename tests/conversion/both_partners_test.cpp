// A person named as both partners of a family gets a record for each part: the count dbbuild shows, the
// records it adds and the person's chain of marriages must agree, from the GEDCOM file to the database.
#include <gtest/gtest.h>

#include <vector>

#include "common/individual_record.h"
#include "common/link_check.h"
#include "tests/conversion/conversion_folder.h"

namespace conversion::testing {
namespace {

std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(BothPartners, ALaterFamilyOfOnePersonGetsTwoRecordsOnThePersonsChain) {
  ConversionFolder folder;
  folder.write(
      "f.ged",
      "0 HEAD\n0 @S@ INDI\n1 NAME Sam /Same/\n1 SEX M\n0 @W@ INDI\n1 NAME Wanda /Wife/\n1 SEX F\n"
      "0 @C@ INDI\n1 NAME Carl /Same/\n1 SEX M\n"
      "0 @F1@ FAM\n1 HUSB @S@\n1 WIFE @W@\n1 CHIL @C@\n0 @F2@ FAM\n1 HUSB @S@\n1 WIFE @S@\n0 TRLR\n");
  ASSERT_EQ(folder.gedscan("f.ged"), 0) << folder.screen;
  ASSERT_EQ(folder.dbbuild(), 0) << folder.screen;
  EXPECT_NE(folder.screen.find("Added  2  people due to other marriages or missing spouses\n"),
            std::string::npos)
      << folder.screen;
  EXPECT_NE(folder.screen.find("Database copied; total records:  5 \n"), std::string::npos) << folder.screen;

  const auto database = bytes(folder.read("INDIVGED.KRW"));
  const auto problems = common::link_problems(database, 3);
  EXPECT_TRUE(problems.empty()) << problems.front() << "\n" << folder.screen;
  // Sam's records: his first (with Wanda), then one for each part of the second family.
  std::vector<int> chain;
  for (int r = 1; r != 0 && chain.size() < 10; r = common::individual_at(database, r).other_marriage) {
    chain.push_back(r);
  }
  EXPECT_EQ(chain, (std::vector<int>{1, 4, 5}));
}

}  // namespace
}  // namespace conversion::testing

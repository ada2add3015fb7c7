#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "krw/wallchart/layout/family_links.h"
#include "testing/family_builder.h"

namespace krw::wallchart::testing {

// A made-up family grown from a founder couple (records 1 and 2) through the fixture builder, the same for
// the same shape: families get children one family at a time, children marry people from outside (some
// with pedigrees of their own), their cousins (a pedigree collapse, split as the database builder splits
// it) or nobody (an added spouse), and some marry twice.
struct FamilyShape {
  // Records of the database, first records, added records and collapse copies together.
  int records = 500;
  std::uint64_t seed = 1;
  // Chance that the next family to get children is the newest one: near 1 grows a few long lines, near
  // 0 many short ones.
  double depth_bias = 0.5;
  int most_children = 4;
  double marriages = 0.8;
  double remarriages = 0.08;
  double cousin_marriages = 0.03;
  double missing_partners = 0.05;
  // Chance that someone who marries in brings parents, and each of them parents again, and so on.
  double married_in_pedigree = 0.3;
};

struct MadeFamily {
  testing_support::FamilyBuilder builder;
  int people = 0;  // the first records
};

MadeFamily make_family(const FamilyShape& shape);

// The wall chart's view of a database: its link tables and collapse links; marks "Y" on the given records.
FamilyLinks links_of(const std::vector<common::IndividualRecord>& records,
                     const std::vector<int>& marked = {});

}  // namespace krw::wallchart::testing

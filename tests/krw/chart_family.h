#pragma once

#include <string>

#include "testing/family_builder.h"

namespace krw::testing {

// Page 1: Henry and Helen, the parents of John; page 2: John and Mary with Alice and Bob; pages 3 to 20:
// a couple each, without children.
inline void describe_chart_family(testing_support::FamilyBuilder& family) {
  const auto henry = family.person("Henry Walter /Baker/", 'M', {.birth = 18200000, .death = 18900000});
  const auto helen = family.person("Helen /Stone/", 'F', {.birth = 18220000});
  const auto john = family.person("John Henry /Baker/", 'M',
                                  {.birth = 18500315, .birth_place = "Leeds, Yorkshire", .death = 19100000});
  const auto mary = family.person("Mary Ann /Clark/", 'F', {.birth = 18521224});
  const auto alice = family.person("Alice /Baker/", 'F', {.birth = 18760000});
  const auto bob = family.person("Bob /Baker/", 'M');
  family.marry(henry, helen, {}, {john});
  family.marry(john, mary, {18750601, "Boston"}, {alice, bob});
  for (int n = 3; n <= 20; ++n) {
    const auto h = family.person("Husband" + std::to_string(n) + " /Family" + std::to_string(n) + "/", 'M');
    const auto w = family.person("Wife" + std::to_string(n) + " /Maiden" + std::to_string(n) + "/", 'F');
    family.marry(h, w);
  }
}

}  // namespace krw::testing

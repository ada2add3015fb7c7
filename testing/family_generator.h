#pragma once

#include <cstdint>

#include "testing/family_files.h"

namespace testing_support {

// A made-up family grown generation by generation from a founder couple (persons 1 and 2), the same for
// the same options. Shares are of the families (or people) made.
struct FamilyShape {
  // Stop before the people and the records the families add would pass this many.
  int records = 1000;
  std::uint64_t seed = 1;
  // Families whose partners are cousins: each closes a loop in the pedigree.
  double cousin_marriages = 0.0;
  // People who marry a second (and sometimes third) time.
  double remarriages = 0.0;
  // Families with only one partner.
  double missing_partners = 0.0;
  // People in no family at all, added at the end.
  int unlinked = 0;
};

FamilyFiles generate_family(const FamilyShape& shape);

}  // namespace testing_support

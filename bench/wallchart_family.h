#pragma once

#include <cstddef>
#include <vector>

#include "krw/wallchart/layout/family_links.h"
#include "testing/family_builder.h"
#include "tests/wallchart/family_shapes.h"

namespace wallchart_bench {

// The benchmark's family: a deep, branching family of `records` records with remarriages, pedigree
// collapses, added spouses and married-in pedigrees, made through the fixture builder.
inline krw::wallchart::testing::MadeFamily family(int records) {
  krw::wallchart::testing::FamilyShape shape;
  shape.records = records;
  shape.seed = 2024;
  shape.depth_bias = 0.5;
  shape.most_children = 4;
  shape.remarriages = 0.08;
  shape.cousin_marriages = 0.03;
  shape.missing_partners = 0.05;
  shape.married_in_pedigree = 0.3;
  return krw::wallchart::testing::make_family(shape);
}

// A pedigree as full as `records` people allow: person k's parents are persons 2k and 2k + 1.
inline testing_support::FamilyBuilder full_pedigree(int records) {
  testing_support::FamilyBuilder f;
  for (int k = 1; k <= records; ++k) f.person("Ancestor /Line/", k % 2 == 0 || k == 1 ? 'M' : 'F');
  for (int k = 1; 2 * k + 1 <= records; ++k) {
    f.marry(static_cast<common::RecordNumber>(2 * k), static_cast<common::RecordNumber>(2 * k + 1), {},
            {static_cast<common::RecordNumber>(k)});
  }
  return f;
}

// The person with the most ancestors (through both parents and collapse pairs), for the ancestor chart.
inline int widest_pedigree(const krw::wallchart::FamilyLinks& links, int people) {
  int best = 1;
  int most = -1;
  std::vector<int> seen(static_cast<std::size_t>(links.record_count()) + 1, 0);
  std::vector<int> open;
  for (int p = 1; p <= people; ++p) {
    int count = 0;
    open.assign(1, p);
    while (!open.empty()) {
      const int x = open.back();
      open.pop_back();
      const int f = links.father(x);
      for (int y : {f, links.spouse(f), links.collapse_partner(x)}) {
        if (y != 0 && seen[static_cast<std::size_t>(y)] != p) {
          seen[static_cast<std::size_t>(y)] = p;
          ++count;
          open.push_back(y);
        }
      }
    }
    if (count > most) {
      most = count;
      best = p;
    }
  }
  return best;
}

}  // namespace wallchart_bench

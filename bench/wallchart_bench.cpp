// Wall chart layouts of a deep, branching family with remarriages and pedigree collapses, from 4,096 to
// 32,767 records in doubling steps: each chart type laid out, its collisions named and its line file
// made, as the wall chart driver does for every new chart. The ancestor chart of that family is small, so
// the ancestor layout is also measured on a full pedigree of the same sizes.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench/wallchart_family.h"
#include "krw/wallchart/layout/collisions.h"
#include "krw/wallchart/layout/generate.h"
#include "krw/wallchart/layout/line_file.h"

namespace {

using krw::wallchart::ChartType;

struct Database {
  krw::wallchart::FamilyLinks links;
  int ancestor_start = 1;
};

const Database& database(int records) {
  static std::map<int, Database> made;
  auto it = made.find(records);
  if (it == made.end()) {
    auto family = wallchart_bench::family(records);
    Database db{krw::wallchart::testing::links_of(family.builder.records()), 1};
    db.ancestor_start = wallchart_bench::widest_pedigree(db.links, family.people);
    it = made.emplace(records, std::move(db)).first;
  }
  return it->second;
}

void chart(benchmark::State& state, ChartType type) {
  const Database& db = database(static_cast<int>(state.range(0)));
  const int start = type == ChartType::ancestors ? db.ancestor_start : 1;
  const krw::wallchart::LayoutOptions options{type, 1, 4, true};
  int placed = 0, rows = 0, cols = 0;
  for (auto _ : state) {
    const krw::wallchart::ChartModel model = krw::wallchart::generate_chart(db.links, start, options);
    krw::wallchart::Collisions collisions(model);
    while (collisions.next()) {
    }
    const std::string lines = krw::wallchart::draw_lines(model, db.links, type).bytes();
    benchmark::DoNotOptimize(lines.data());
    placed = 0;
    for (int n = 1; n <= model.record_count(); ++n) placed += model.on_chart(n) ? 1 : 0;
    rows = model.max_row;
    cols = model.max_col;
  }
  state.counters["records"] = static_cast<double>(db.links.record_count());
  state.counters["placed"] = placed;
  state.counters["rows"] = rows;
  state.counters["cols"] = cols;
}

// The ancestor chart of a full pedigree: every record is on it.
void ancestors_full_pedigree(benchmark::State& state) {
  static std::map<int, krw::wallchart::FamilyLinks> made;
  const int records = static_cast<int>(state.range(0));
  if (!made.contains(records)) {
    made.emplace(records,
                 krw::wallchart::testing::links_of(wallchart_bench::full_pedigree(records).records()));
  }
  const krw::wallchart::FamilyLinks& links = made.at(records);
  for (auto _ : state) {
    const auto model = krw::wallchart::generate_chart(links, 1, {ChartType::ancestors, 1, 4, true});
    krw::wallchart::Collisions collisions(model);
    while (collisions.next()) {
    }
    benchmark::DoNotOptimize(krw::wallchart::draw_lines(model, links, ChartType::ancestors).bytes().data());
    state.counters["rows"] = model.max_row;
    state.counters["cols"] = model.max_col;
  }
  state.counters["records"] = records;
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int records : {4096, 8192, 16384, 32767}) b->Arg(records);
  b->Unit(benchmark::kMillisecond);
}

void all_people(benchmark::State& state) { chart(state, ChartType::all_people); }
void descendants(benchmark::State& state) { chart(state, ChartType::descendants); }
void ancestors(benchmark::State& state) { chart(state, ChartType::ancestors); }

BENCHMARK(all_people)->Apply(sizes);
BENCHMARK(descendants)->Apply(sizes);
BENCHMARK(ancestors)->Apply(sizes);
BENCHMARK(ancestors_full_pedigree)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();

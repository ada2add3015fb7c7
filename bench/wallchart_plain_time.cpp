// The plain reference layout on the benchmark's largest family, timed once per chart type: it runs for a
// long time, so it is a program of its own rather than a benchmark.
//   wallchart_plain_time [records]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/wallchart_family.h"
#include "krw/wallchart/layout/generate.h"
#include "tests/wallchart/plain_layout.h"

int main(int argc, char** argv) {
  using krw::wallchart::ChartType;
  // The record count is read from the first argument with atoi, so an argument that is not a
  // number gives 0; with no argument it is 32,767.
  const int records = argc > 1 ? std::atoi(argv[1]) : 32767;
  auto family = wallchart_bench::family(records);
  const auto links = krw::wallchart::testing::links_of(family.builder.records());
  // The ancestor chart starts at the person whose search through fathers, their spouses and
  // collapse partners reaches the most people; the other two chart types start at record 1.
  const int ancestor_start = wallchart_bench::widest_pedigree(links, family.people);
  // Each chart type is timed in two parts, the plain layout alone and then the collision check
  // with line drawing, so the printed total is their sum.
  for (ChartType type : {ChartType::all_people, ChartType::descendants, ChartType::ancestors}) {
    const auto begin = std::chrono::steady_clock::now();
    const auto result = krw::wallchart::testing::plain_generate(
        links, type == ChartType::ancestors ? ancestor_start : 1, {type, 1, 4, true});
    const auto laid_out = std::chrono::steady_clock::now();
    const auto collisions = krw::wallchart::testing::plain_collisions(result.chart);
    const auto lines = krw::wallchart::testing::plain_lines(result.chart, links, type);
    const auto end = std::chrono::steady_clock::now();
    std::printf(
        "%s: %d records, %s, grid %d x %d, %zu collisions, %zu line bytes; layout %.2f s, collisions and "
        "lines %.2f s, total %.2f s\n",
        type == ChartType::all_people    ? "all people"
        : type == ChartType::descendants ? "descendants"
                                         : "ancestors",
        records, result.finished ? "finished" : "gave up", result.chart.max_row, result.chart.max_col,
        collisions.size(), lines.bytes.size(), std::chrono::duration<double>(laid_out - begin).count(),
        std::chrono::duration<double>(end - laid_out).count(),
        std::chrono::duration<double>(end - begin).count());
    // The fast layout gets the same start and options, and its whole chart is compared with the
    // plain one; this call is not timed.
    const bool same = krw::wallchart::generate_chart(links, type == ChartType::ancestors ? ancestor_start : 1,
                                                     {type, 1, 4, true}) == result.chart;
    std::printf("  the fast layout gives %s\n", same ? "the same chart" : "ANOTHER CHART");
    // Flushing after each type shows its results while the next type, which may run long, is still
    // going.
    std::fflush(stdout);
  }
  // The second run lays out the ancestors of a full pedigree of the same size, in which person k's
  // parents are 2k and 2k + 1, starting from record 1.
  const auto pedigree = krw::wallchart::testing::links_of(wallchart_bench::full_pedigree(records).records());
  const auto begin = std::chrono::steady_clock::now();
  // Here layout, collisions and lines are timed as one span, so only a total is printed.
  const auto result =
      krw::wallchart::testing::plain_generate(pedigree, 1, {ChartType::ancestors, 1, 4, true});
  const auto collisions = krw::wallchart::testing::plain_collisions(result.chart);
  const auto lines = krw::wallchart::testing::plain_lines(result.chart, pedigree, ChartType::ancestors);
  const auto end = std::chrono::steady_clock::now();
  std::printf(
      "ancestors of a full pedigree: %d records, grid %d x %d, %zu collisions, %zu line bytes; total %.2f "
      "s\n",
      records, result.chart.max_row, result.chart.max_col, collisions.size(), lines.bytes.size(),
      std::chrono::duration<double>(end - begin).count());
  const bool same =
      krw::wallchart::generate_chart(pedigree, 1, {ChartType::ancestors, 1, 4, true}) == result.chart;
  std::printf("  the fast layout gives %s\n", same ? "the same chart" : "ANOTHER CHART");
}

/*
 * Times the conversion of generated intermediate files into a database under both collapse restart
 * policies, on a family near the record limit and on one full of cousin marriages, and times the
 * index ordering on its own. The families are generated once in main before anything is timed.
 * Each conversion writes its screen output into a string stream, and the benchmark counts
 * "Collapse #" lines in that text to report how many collapses the run made. All benchmarks are
 * registered before Initialize, so command-line filters see them.
 */
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

#include "dbbuild/conversion.h"
#include "dbbuild/name_index.h"
#include "dbbuild/record_builder.h"
#include "platform/plain_console.h"
#include "testing/family_generator.h"

namespace {

using dbbuild::CollapseRestart;
using testing_support::FamilyShape;

// The cousin share and seed vary per family; the remarriage and missing-partner shares and the 20
// unlinked records are the same for both.
dbbuild::IntermediateFiles family(int records, double cousins, std::uint64_t seed) {
  FamilyShape shape;
  shape.records = records;
  shape.seed = seed;
  shape.cousin_marriages = cousins;
  shape.remarriages = 0.08;
  shape.missing_partners = 0.05;
  shape.unlinked = 20;
  return testing_support::generate_family(shape).files();
}

void convert(benchmark::State& state, const dbbuild::IntermediateFiles& files, CollapseRestart restart) {
  std::size_t records = 0;
  std::size_t collapses = 0;
  for (auto _ : state) {
    // A fresh stream each iteration, so the count below covers this conversion only.
    std::ostringstream out;
    platform::TextConsole console(out);
    dbbuild::Screen screen(console);
    const auto db = dbbuild::build_database(files, screen, restart);
    if (!db) state.SkipWithError("conversion failed");
    // Derived from the byte size, e.g. 40 records' worth of bytes gives 40; a failed build reports
    // 0.
    records = db ? db->size() / common::kIndividualRecordSize : 0;
    const std::string text = out.str();
    collapses = 0;
    // Searching again from at + 1 counts each occurrence once; the counters keep the last
    // iteration's values.
    for (std::size_t at = text.find("Collapse #"); at != std::string::npos;
         at = text.find("Collapse #", at + 1)) {
      ++collapses;
    }
    benchmark::DoNotOptimize(db);
  }
  state.counters["records"] = static_cast<double>(records);
  state.counters["collapses"] = static_cast<double>(collapses);
}

// The index alone: one insertion per record into the sorted list, which moves the entries after it.
void index_order(benchmark::State& state, const dbbuild::IntermediateFiles& files) {
  const auto built = dbbuild::build_records(files);
  std::vector<std::string> keys;
  // Keys are built once, outside the timed loop, for records numbered from 1 to size.
  for (int r = 1; r <= built->file.size(); ++r) {
    keys.push_back(dbbuild::index_key(built->file.read(r), files.names));
  }
  // The progress callback does nothing, so only the ordering itself is timed.
  for (auto _ : state) benchmark::DoNotOptimize(dbbuild::index_order(keys, [](int) {}));
  state.counters["records"] = static_cast<double>(keys.size());
}

}  // namespace

int main(int argc, char** argv) {
  const auto largest = family(32700, 0.02, 7);
  const auto collapsing = family(30000, 0.9, 11);
  for (auto restart : {CollapseRestart::from_record_1, CollapseRestart::from_last_unchanged_visit}) {
    const std::string how =
        restart == CollapseRestart::from_record_1 ? "from_record_1" : "from_last_unchanged_visit";
    const auto conversion = [restart](const dbbuild::IntermediateFiles& files) {
      // Captures the files by reference: largest and collapsing live in main until
      // RunSpecifiedBenchmarks returns, so the benchmarks must not outlive them.
      return [&files, restart](benchmark::State& s) { convert(s, files, restart); };
    };
    benchmark::RegisterBenchmark(("largest_database/" + how).c_str(), conversion(largest))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("many_collapses/" + how).c_str(), conversion(collapsing))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("index_order/largest_database", [&largest](benchmark::State& s) {
    index_order(s, largest);
  })->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

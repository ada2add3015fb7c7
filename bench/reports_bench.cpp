// The family group sheets and the register report on the largest database the format allows (32767
// records), printed to a file: all group sheets, and the register of the start person with the most
// descendants. The register's numbering is also timed alone, over databases of growing size, to show
// that its bookkeeping grows with the number of people and not with its square.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "common/file_io.h"
#include "common/name_entry.h"
#include "krw/browse/family_page.h"
#include "krw/reports/group_sheet_options.h"
#include "krw/reports/register_plan.h"
#include "krw/reports/register_report.h"
#include "platform/memory_console.h"
#include "testing/family_builder.h"

namespace {

using testing_support::FamilyBuilder;

testing_support::Life life_of(int p) {
  return {.birth = 18000000 + (p % 200) * 10000 + 101,
          .birth_place = "Town, County, Country",
          .death = 19000000 + (p % 90) * 10000,
          .death_place = "Other Town, Other County"};
}

// 32767 people in 16383 couples; couple k has the four children 4k-1 to 4k+2 (so the couples are
// brothers and sisters of the couple before). Every family page has a sheet.
FamilyBuilder all_couples() {
  FamilyBuilder f;
  const int people = common::kMaxRecords;
  for (int p = 1; p <= people; ++p) {
    f.person("Given" + std::to_string(p) + " Second /Surname" + std::to_string(p % 997) + "/",
             p % 2 != 0 ? 'M' : 'F', life_of(p));
  }
  for (int k = 1; 2 * k <= people; ++k) {
    std::vector<common::RecordNumber> children;
    for (int c = 4 * k - 1; c <= 4 * k + 2 && c <= people; ++c)
      children.push_back(static_cast<common::RecordNumber>(c));
    f.marry(static_cast<common::RecordNumber>(2 * k - 1), static_cast<common::RecordNumber>(2 * k),
            {18500000, "Church, Town"}, children);
  }
  return f;
}

// The descendants of record 1 in a tree of `records` records: every descendant with children marries a
// person from outside the family, and every couple has four children. Record 1 has them all.
FamilyBuilder descendant_tree(int records) {
  FamilyBuilder f;
  std::vector<common::RecordNumber> parents = {f.person("Root /Line/", 'M', life_of(1))};
  int count = 1;
  while (!parents.empty()) {
    std::vector<common::RecordNumber> next;
    for (common::RecordNumber parent : parents) {
      // A couple with four children takes five more records.
      if (count + 5 > records) break;
      const auto spouse = f.person("Spouse" + std::to_string(count) + " /Outside/",
                                   f.record(parent).sex == 'M' ? 'F' : 'M', life_of(count));
      std::vector<common::RecordNumber> children;
      for (int c = 0; c < 4; ++c) {
        children.push_back(
            f.person("Child" + std::to_string(count + c) + " /Line/", c % 2 ? 'F' : 'M', life_of(count + c)));
      }
      count += 5;
      if (f.record(parent).sex == 'M') {
        f.marry(parent, spouse, {18500000, "Church, Town"}, children);
      } else {
        f.marry(spouse, parent, {18500000, "Church, Town"}, children);
      }
      next.insert(next.end(), children.begin(), children.end());
    }
    parents = std::move(next);
  }
  // The rest of the records unmarried, outside the tree.
  while (count < records) f.person("Loner" + std::to_string(++count) + " /Apart/", 'M');
  return f;
}

// A database written into a folder of its own, once for the run.
const std::filesystem::path& folder_of(const std::string& name, FamilyBuilder (*build)()) {
  static std::map<std::string, std::filesystem::path> folders;
  auto& folder = folders[name];
  if (folder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "krw-reports-bench-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    FamilyBuilder f = build();
    f.rank_index();
    if (!f.write(folder).empty()) std::abort();
  }
  return folder;
}

FamilyBuilder largest_tree() { return descendant_tree(common::kMaxRecords); }

// The browser over a database with a printer writing to a file, for a text printer (argument 0) or a
// PostScript printer (argument 1).
struct PrintBench {
  platform::Screen screen;
  platform::MemoryConsole console;
  krw::ui::ScreenKit kit{screen, console, krw::ui::kColourSet};
  std::filesystem::path folder;
  krw::print::Printer printer{kit, folder, platform::system_local_time, {}};
  std::unique_ptr<krw::browse::RunState> run;
  std::filesystem::path output = folder / "prn";

  PrintBench(const std::filesystem::path& database, bool postscript) : folder(database) {
    run = std::make_unique<krw::browse::RunState>(
        kit, printer,
        krw::data::Database(*common::read_whole_file(folder / "INDIVGED.KRW"),
                            *common::read_whole_file(folder / "NAMES.KRW")),
        folder);
    printer.settings.postscript = postscript ? 1 : 0;
    krw::browse::draw_page_frame(kit);
    krw::browse::draw_page(*run, 1, false);
  }
  // A fresh, empty output file for each run.
  void open_output() {
    std::filesystem::remove(output);
    printer.channel = platform::open_output_channel(output).channel;
  }
  std::uintmax_t printed_bytes() const { return std::filesystem::file_size(output); }
};

void BM_PrintAllGroupSheets(benchmark::State& state) {
  PrintBench bench(folder_of("couples", all_couples), state.range(0) != 0);
  krw::reports::ChartRange range;
  for (auto _ : state) {
    bench.open_output();
    bench.console.type("A\x1B");
    krw::reports::group_options(*bench.run, range);
  }
  state.counters["pages"] = bench.run->tables.last_page;
  state.counters["bytes"] = static_cast<double>(bench.printed_bytes());
}
BENCHMARK(BM_PrintAllGroupSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PrintRegister(benchmark::State& state) {
  PrintBench bench(folder_of("tree", largest_tree), state.range(0) != 0);
  krw::reports::RegisterTables last;
  for (auto _ : state) {
    bench.open_output();
    bench.console.type("R\x1B");
    krw::reports::register_options(*bench.run, last);
  }
  const auto plan = krw::reports::plan_register(bench.run->db, bench.run->tables, 1);
  const auto numbers = plan.tables(bench.run->db.record_count(), plan.paragraph_count()).number;
  state.counters["people"] =
      static_cast<double>(std::count_if(numbers.begin(), numbers.end(), [](auto n) { return n != 0; }));
  state.counters["paragraphs"] = static_cast<double>(plan.paragraph_count());
  state.counters["bytes"] = static_cast<double>(bench.printed_bytes());
}
BENCHMARK(BM_PrintRegister)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The numbering alone, for trees of 4096 to 32767 records: the time per record should stay flat.
void BM_NumberRegister(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  FamilyBuilder f = descendant_tree(records);
  const krw::data::Database db(common::encode_individual_file(f.records()),
                               common::encode_names_file(f.names()));
  const krw::data::Tables tables = krw::data::build_tables(db);
  std::size_t numbered = 0;
  for (auto _ : state) {
    const auto plan = krw::reports::plan_register(db, tables, 1);
    numbered = 0;
    for (const auto& g : plan.generations) {
      for (const auto& p : g.paragraphs) numbered += p.children.size();
    }
    benchmark::DoNotOptimize(plan);
  }
  state.counters["numbered"] = static_cast<double>(numbered + 1);
  state.counters["per_person"] =
      benchmark::Counter(static_cast<double>(numbered + 1),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NumberRegister)->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

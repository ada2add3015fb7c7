// The GEDCOM export of the largest database the format allows: 32767 records, grown generation by
// generation with other marriages, missing partners, pedigree collapses and a few people without links.
// Beside it, as a baseline from the same run, the start-up work of krw on the same database: building
// the tables and reading every record once.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <deque>

#include "common/name_entry.h"
#include "krw/export/gedcom_file.h"
#include "testing/family_builder.h"

namespace {

using common::RecordNumber;
using testing_support::FamilyBuilder;

constexpr std::array<const char*, 12> kMen = {"John",   "William", "Henry", "Thomas", "Richard", "Edward",
                                              "George", "Charles", "James", "Robert", "Arthur",  "Frederick"};
constexpr std::array<const char*, 12> kWomen = {"Mary",      "Elizabeth", "Anne",   "Margaret",
                                                "Catherine", "Jane",      "Alice",  "Eleanor",
                                                "Dorothy",   "Charlotte", "Sophia", "Louisa"};
constexpr std::array<const char*, 12> kSurnames = {"Abernathy", "Blackwood", "Carrington", "Davenport",
                                                   "Ellsworth", "Fairbanks", "Greenleaf",  "Hollingsworth",
                                                   "Ingersoll", "Jefferson", "Kingsley",   "Lockwood"};
constexpr std::array<const char*, 8> kTowns = {"Boston",   "Springfield", "Salem",  "Concord",
                                               "Plymouth", "Worcester",   "Lowell", "Cambridge"};

// Name and place texts are shared between records: the format numbers at most 32767 of them, which 32767
// records with names of their own would pass. What the export reads per record is the same.
class LargestDatabase {
 public:
  LargestDatabase() {
    for (const char* name : kMen) men_.push_back(text(name));
    for (const char* name : kWomen) women_.push_back(text(name));
    for (const char* name : kSurnames) surnames_.push_back(text(name));
    for (const char* name : kTowns) towns_.push_back(text(name));
    county_ = text("Middlesex");
    state_ = text("Massachusetts");
    country_ = text("USA");
    grow();
  }

  krw::data::Database database() {
    return krw::data::Database(common::encode_individual_file(f_.records()),
                               common::encode_names_file(texts_));
  }
  long records() { return static_cast<long>(f_.records().size()); }

 private:
  // The fixture itself makes no texts: its people and weddings are made without names and places.
  common::NameNumber text(const char* t) {
    texts_.emplace_back(t);
    return static_cast<common::NameNumber>(texts_.size());
  }

  unsigned next() { return seed_ = seed_ * 1103515245u + 12345u, (seed_ >> 16) & 0x7FFF; }

  RecordNumber person(char sex, int year) {
    const RecordNumber n = f_.person("", sex);
    common::IndividualRecord& r = f_.record(n);
    const auto& given = sex == 'M' ? men_ : women_;
    r.given1 = given[next() % given.size()];
    if (next() % 3 == 0) r.given2 = given[next() % given.size()];
    r.surname = surnames_[next() % surnames_.size()];
    r.birth = {year * 10000 + static_cast<int>(next() % 12 + 1) * 100 + static_cast<int>(next() % 28 + 1),
               {{towns_[next() % towns_.size()], county_, state_, country_}}};
    if (next() % 2 == 0) {
      r.death = {(year + 40 + static_cast<int>(next() % 50)) * 10000,
                 {{towns_[next() % towns_.size()], 0, state_, 0}}};
    }
    return n;
  }

  bool room(long needed) { return records() + needed <= common::kMaxRecords; }

  struct Family {
    RecordNumber husband, wife;
    int year;
  };

  void grow() {
    std::deque<Family> couples;
    couples.push_back(marry(person('M', 1700), person('F', 1702), 1725));
    int marriages = 0;
    while (!couples.empty() && room(12)) {
      const Family c = couples.front();
      couples.pop_front();
      std::vector<RecordNumber> children;
      for (unsigned k = 0, count = 1 + next() % 5; k < count && room(12); ++k) {
        children.push_back(person(next() % 2 == 1 ? 'M' : 'F', c.year + 1 + static_cast<int>(next() % 20)));
      }
      link_children(c.husband, c.wife, children);
      for (const RecordNumber child : children) {
        if (next() % 100 >= 85) continue;
        const bool man = f_.record(child).sex == 'M';
        const int year = common::date_year(f_.record(child).birth.date) + 22;
        // One marriage in 20 lacks a partner (the database adds one), one in 15 is followed by another.
        const RecordNumber partner = ++marriages % 20 == 0 ? 0 : person(man ? 'F' : 'M', year);
        couples.push_back(man ? marry(child, partner, year) : marry(partner, child, year));
        if (marriages % 15 == 0 && room(12)) {
          const RecordNumber second = person(man ? 'F' : 'M', year + 8);
          couples.push_back(man ? marry(child, second, year + 8) : marry(second, child, year + 8));
        }
      }
      // One family in 200 turns out to close a loop in the pedigree: the builder splits the husband.
      if (marriages % 200 == 1 && f_.record(c.husband).collapse_link == 0 && room(2)) f_.split(c.husband);
    }
    // The rest are people without any link, who are not exported.
    while (room(1)) person(next() % 2 == 1 ? 'M' : 'F', 1850);
  }

  Family marry(RecordNumber husband, RecordNumber wife, int year) {
    const testing_support::Couple made = f_.marry(husband, wife, {year * 10000 + 601, ""});
    const common::Place church{{towns_[next() % towns_.size()], county_, 0, 0}};
    f_.record(made.husband).marriage.place = church;
    f_.record(made.wife).marriage.place = church;
    return {made.husband, made.wife, year};
  }

  // The children of a couple already married, in the order given, as the builder links them.
  void link_children(RecordNumber husband, RecordNumber wife, const std::vector<RecordNumber>& children) {
    const RecordNumber first = children.empty() ? 0 : children.front();
    f_.record(husband).first_child = first;
    f_.record(wife).first_child = first;
    const RecordNumber father = f_.record(husband).sex == 'M' ? husband : f_.record(husband).main_record;
    for (std::size_t k = 0; k < children.size(); ++k) {
      common::IndividualRecord& child = f_.record(children[k]);
      child.father = father;
      child.next_sibling = k + 1 < children.size() ? children[k + 1] : 0;
    }
  }

  FamilyBuilder f_;
  std::vector<std::string> texts_;
  std::vector<common::NameNumber> men_, women_, surnames_, towns_;
  common::NameNumber county_ = 0, state_ = 0, country_ = 0;
  unsigned seed_ = 7;
};

LargestDatabase& largest() {
  static LargestDatabase db;
  return db;
}

// Counts what it is given, as a file would take it.
class CountingSink : public krw::gedcom_export::LineSink {
 public:
  bool put(std::string_view line) override {
    bytes += line.size() + 2;
    ++lines;
    return true;
  }
  std::size_t bytes = 0;
  std::size_t lines = 0;
};

void export_to_memory(benchmark::State& state, krw::gedcom_export::Contents contents) {
  const krw::data::Database db = largest().database();
  const krw::data::Tables tables = krw::data::build_tables(db);
  const krw::gedcom_export::ExportSource source{
      db, tables, [](long record) { return record % 2 == 0; }, {}, {2026, 12, 1, 0, 0, 0}};
  krw::gedcom_export::WriteSummary summary;
  CountingSink sink;
  for (auto _ : state) {
    sink = {};
    summary = krw::gedcom_export::write_gedcom(source,
                                               {krw::gedcom_export::LastNameCase::unchanged, contents}, sink);
    benchmark::DoNotOptimize(summary);
  }
  state.counters["records"] = static_cast<double>(db.record_count());
  state.counters["individuals"] = static_cast<double>(summary.individuals);
  state.counters["families"] = static_cast<double>(summary.families);
  state.counters["bytes"] = static_cast<double>(sink.bytes);
  state.counters["lines"] = static_cast<double>(sink.lines);
}

void BM_ExportAllPeople(benchmark::State& state) {
  export_to_memory(state, krw::gedcom_export::Contents::all_people);
}
BENCHMARK(BM_ExportAllPeople)->Unit(benchmark::kMillisecond);

// Every second record on the chart.
void BM_ExportLastWallChart(benchmark::State& state) {
  export_to_memory(state, krw::gedcom_export::Contents::last_wall_chart);
}
BENCHMARK(BM_ExportLastWallChart)->Unit(benchmark::kMillisecond);

// The whole file: written under a temporary name, flushed to the disk, renamed.
void BM_ExportToFile(benchmark::State& state) {
  const krw::data::Database db = largest().database();
  const krw::data::Tables tables = krw::data::build_tables(db);
  std::string pattern = (std::filesystem::temp_directory_path() / "krw-bench-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  const krw::gedcom_export::ExportSource source{db, tables, {}, {}, {2026, 12, 1, 0, 0, 0}};
  for (auto _ : state) {
    const auto result = krw::gedcom_export::write_gedcom_file(folder, source, {});
    if (result.status != krw::gedcom_export::FileStatus::written) state.SkipWithError(result.message.c_str());
  }
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(folder / krw::gedcom_export::gedcom_file_name()));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExportToFile)->Unit(benchmark::kMillisecond);

// The baseline: what krw does with the same database at start-up.
void BM_BuildTables(benchmark::State& state) {
  const krw::data::Database db = largest().database();
  for (auto _ : state) benchmark::DoNotOptimize(krw::data::build_tables(db));
}
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);

// The least any export must do: every record read once with its collapse partner merged.
void BM_FetchEveryRecord(benchmark::State& state) {
  const krw::data::Database db = largest().database();
  for (auto _ : state) {
    for (long n = 1; n <= db.record_count(); ++n) benchmark::DoNotOptimize(krw::fetch_record(db, n));
  }
}
BENCHMARK(BM_FetchEveryRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

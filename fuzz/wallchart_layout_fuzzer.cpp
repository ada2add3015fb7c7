// Wall charts of made-up databases: every layout ends with its boxes inside the grid and the grid as large
// as its boxes, its collisions and line file follow from it, and its chart file reads back the same. On a
// database that obeys the link rules, the fast layout gives what the plain one gives wherever that one
// finishes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/individual_record.h"
#include "common/link_check.h"
#include "fuzz/krw_check.h"
#include "krw/wallchart/layout/chart_file.h"
#include "krw/wallchart/layout/collisions.h"
#include "krw/wallchart/layout/generate.h"
#include "krw/wallchart/layout/line_file.h"
#include "testing/family_builder.h"
#include "tests/wallchart/chart_invariants.h"
#include "tests/wallchart/plain_layout.h"

using krw_fuzz::check;
namespace wc = krw::wallchart;

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() const { return at_ < size_; }
  int next() { return at_ < size_ ? data_[at_++] : 0; }
  int below(int n) { return n <= 0 ? 0 : next() % n; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A family through the fixture builder: people, marriages with their children (each child in one
// family), collapse splits of married records, as the database builder would write them.
std::vector<common::IndividualRecord> family(Bytes& in, int& people) {
  testing_support::FamilyBuilder f;
  people = 2 + in.below(40);
  for (int p = 1; p <= people; ++p) f.person("P /X/", in.next() % 2 != 0 ? 'M' : 'F');
  std::vector<bool> is_child(static_cast<std::size_t>(people) + 1, false);
  std::vector<common::RecordNumber> married;
  const int marriages = in.below(people);
  for (int m = 0; m < marriages && in.more(); ++m) {
    const auto husband = static_cast<common::RecordNumber>(in.below(people + 1));
    const auto wife = static_cast<common::RecordNumber>(in.below(people + 1));
    std::vector<common::RecordNumber> children;
    for (int k = in.below(5); k > 0; --k) {
      const int c = 1 + in.below(people);
      if (c == husband || c == wife || is_child[static_cast<std::size_t>(c)]) continue;
      is_child[static_cast<std::size_t>(c)] = true;
      children.push_back(static_cast<common::RecordNumber>(c));
    }
    const testing_support::Couple couple = f.marry(husband, wife, {}, children);
    married.push_back(couple.husband);
    married.push_back(couple.wife);
  }
  for (int s = in.below(3); s > 0 && !married.empty(); --s) {
    const common::RecordNumber r =
        married[static_cast<std::size_t>(in.below(static_cast<int>(married.size())))];
    if (f.record(r).spouse != 0 && f.record(r).collapse_link == 0) f.split(r);
  }
  f.rank_index();
  return f.records();
}

// Link tables with any numbers in them.
std::vector<wc::RecordLinks> any_links(Bytes& in) {
  const int n = 1 + in.below(30);
  std::vector<wc::RecordLinks> records(static_cast<std::size_t>(n));
  for (wc::RecordLinks& r : records) {
    auto link = [&] { return in.next() % 3 == 0 ? in.below(n + 3) - 1 : 0; };
    r = {link(), link(), link(), link(), link(), link(), 0, in.next() % 7 == 0};
    if (in.next() % 5 == 0) r.collapse_link = in.below(2 * n + 5) - n - 2;
  }
  return records;
}

void check_chart(const wc::ChartModel& chart, const wc::FamilyLinks& links, wc::ChartType type, int start) {
  check(krw::wallchart::testing::chart_faults(chart).empty());
  check(chart.on_chart(start));
  wc::Collisions collisions(chart);
  std::int64_t named = 0;
  while (collisions.next()) ++named;
  check(named == collisions.count());
  const std::string lines = wc::draw_lines(chart, links, type).bytes();
  check(static_cast<std::int64_t>(lines.size()) == static_cast<std::int64_t>(chart.max_row) * chart.max_col);
  const auto file = wc::chart_file_bytes(chart);
  check(file.has_value());
  const wc::LoadedChart loaded = wc::read_chart_file(*file, wc::ChartModel(chart.record_count()));
  check(!loaded.short_file && loaded.chart == chart);
}

}  // namespace

// Input: an options byte (chart type, spacing, collapses, and whether the database follows the link
// rules), the optimization, the start person, then the database.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const int flags = in.next();
  const auto type = static_cast<wc::ChartType>(flags % 3);
  const wc::LayoutOptions options{type, (flags & 4) ? 2 : 1, static_cast<std::int8_t>(in.next()),
                                  (flags & 8) != 0};
  const int start_byte = in.next();
  int people = 0;
  const bool sound = (flags & 16) == 0;
  std::vector<common::IndividualRecord> records;
  wc::FamilyLinks links;
  if (sound) {
    records = family(in, people);
    std::vector<wc::RecordLinks> table;
    for (const auto& r : records) {
      table.push_back({r.father, r.spouse, r.main_record, r.other_marriage, r.next_sibling, r.first_child,
                       r.collapse_link, in.next() % 9 == 0});
    }
    links = wc::FamilyLinks(table);
  } else {
    links = wc::FamilyLinks(any_links(in));
  }
  const int start = 1 + start_byte % links.record_count();
  const wc::ChartModel chart = wc::generate_chart(links, start, options);
  check_chart(chart, links, type, start);
  if (sound && common::link_problems(common::encode_individual_file(records), people).empty()) {
    const auto plain = krw::wallchart::testing::plain_generate(links, start, options);
    if (plain.finished) {
      check(plain.chart == chart);
      check(wc::all_collisions(chart) == krw::wallchart::testing::plain_collisions(plain.chart));
      const auto plain_lines = krw::wallchart::testing::plain_lines(plain.chart, links, type);
      check(!plain_lines.finished || plain_lines.bytes == wc::draw_lines(chart, links, type).bytes());
    }
  }
  return 0;
}

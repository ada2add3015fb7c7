#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/name_entry.h"
#include "krw/export/gedcom_writer.h"
#include "testing/family_builder.h"

namespace krw::gedcom_export::testing {

// Every line the writer gives, kept in order.
class LineList : public LineSink {
 public:
  bool put(std::string_view line) override {
    lines.emplace_back(line);
    return true;
  }
  std::vector<std::string> lines;
};

// The database of a fixture; `names` replaces the fixture's name texts, so that a test can give a name
// part a blank or a control code that the fixture's GEDCOM-like notation cannot hold.
inline Database database_of(testing_support::FamilyBuilder& family,
                            const std::vector<std::string>* names = nullptr) {
  return Database(common::encode_individual_file(family.records()),
                  common::encode_names_file(names != nullptr ? *names : family.names()));
}

struct Exported {
  std::vector<std::string> lines;
  WriteSummary summary;
};

inline Exported export_database(const Database& db, const ExportOptions& options = {},
                                const ChartTest& on_chart = {}, std::array<std::string, 4> preparer = {}) {
  const Tables tables = build_tables(db);
  LineList sink;
  const ExportSource source{db, tables, on_chart, std::move(preparer), {2026, 3, 5, 12, 0, 0}};
  const WriteSummary summary = write_gedcom(source, options, sink);
  return {std::move(sink.lines), summary};
}

inline Exported export_family(testing_support::FamilyBuilder& family, const ExportOptions& options = {},
                              const ChartTest& on_chart = {}) {
  return export_database(database_of(family), options, on_chart);
}

// The lines of the level-0 record that begins with `first`, up to the next level-0 line; empty when
// there is no such record.
inline std::vector<std::string> record_lines(const std::vector<std::string>& lines, std::string_view first) {
  std::vector<std::string> out;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.starts_with("0 ")) {
      if (inside) break;
      inside = line == first;
    }
    if (inside) out.push_back(line);
  }
  return out;
}

// The first lines of every level-0 record, in file order.
inline std::vector<std::string> record_heads(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (line.starts_with("0 ")) out.push_back(line);
  }
  return out;
}

}  // namespace krw::gedcom_export::testing

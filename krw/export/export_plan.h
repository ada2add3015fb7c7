#pragma once

#include <functional>
#include <vector>

#include "common/types.h"
#include "krw/data/database.h"
#include "krw/data/tables.h"
#include "krw/export/export_options.h"

namespace krw::gedcom_export {

using data::Database;
using data::IndividualRecord;
using data::RecordTable;
using data::Tables;

// Whether a record is on the last wall chart.
using ChartTest = std::function<bool(long record)>;

// One individual of the file: a person, however many records the database holds for it.
struct PlannedPerson {
  // The person's first record: the number of its cross-reference "@I..@" and of its REFN.
  long number = 0;
  // The record at which the pass over all records reaches the person, for the progress counter.
  long reached_at = 0;
  // The families that name the person as husband or wife, in the order of the person's marriages.
  std::vector<long> spouse_families;
  // The families that list the person as a child.
  std::vector<long> child_families;
};

struct PlannedFamily {
  bool written = false;
  // Individual numbers of the partners; 0 when that partner is not in the file.
  long husband = 0;
  long wife = 0;
  // Individual numbers in the order of the CHIL lines.
  std::vector<long> children;
  // The date of the husband's record and the place of the wife's: the two records carry the same.
  common::Event marriage;
};

// Who goes into the file under which number, and what each family says. Worked out before a line is
// written so that every cross-reference points at a record the file holds, in both directions: a person's
// FAMS and FAMC lines name exactly the families that name the person.
struct ExportPlan {
  std::vector<PlannedPerson> people;  // in the order they are written
  // Indexed by family number, the family page number of the couple; entry 0 is not used.
  std::vector<PlannedFamily> families;
};

// `on_chart` is asked only when the contents are the last wall chart.
ExportPlan plan_export(const Database& db, const Tables& tables, Contents contents,
                       const ChartTest& on_chart);

}  // namespace krw::gedcom_export

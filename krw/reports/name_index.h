#pragma once

#include <functional>

#include "krw/browse/run_state.h"

namespace krw::reports {

// The three indexes: of all people, of the people on the last wall chart (with their row and column on
// it), and of the people of the last register (with their generation and register number).
enum class IndexKind { all_people = 0, wall_chart = 1, register_report = 2 };

// Who an index of some of the people lists, and the two numbers of its last columns.
struct IndexSelection {
  IndexKind kind = IndexKind::all_people;
  // Whether the record has an entry; asked of every record (kinds 1 and 2 only).
  std::function<bool(long record)> lists;
  // The row on the wall chart, or the generation in the register.
  std::function<long(long record)> first_number;
  // The column on the wall chart, or the register number (printed without its sign).
  std::function<long(long record)> second_number;
};

// The people on the wall chart of the run, with their row and column.
IndexSelection wall_chart_selection(const browse::RunState& s);

// The index of all people: its options screen and, when the person asks for it, the index in the order
// of the database's index ranks, under surname headings. Returns to the caller's options screen; leaving
// the index options with ESC sets the cancel flag.
void print_index(browse::RunState& s);
// The same for the people of a selection, with its two further columns.
void print_index(browse::RunState& s, const IndexSelection& selection);

}  // namespace krw::reports

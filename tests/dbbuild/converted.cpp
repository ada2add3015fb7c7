/*
 * Runs build_database against a console that writes into a string stream, and keeps the screen
 * text. On success it also keeps the database bytes and the records decoded from them. The helpers
 * follow a record's links through those decoded records.
 */
#include "tests/dbbuild/converted.h"

#include <sstream>

#include "dbbuild/conversion.h"
#include "platform/plain_console.h"

namespace dbbuild::testing {

std::vector<int> Converted::children(int r) const {
  std::vector<int> out;
  // The size bound ends a walk through children linked in a circle after at most records.size() +
  // 1 entries.
  for (int c = (*this)[r].first_child; c != 0 && out.size() <= records.size(); c = (*this)[c].next_sibling) {
    out.push_back(c);
  }
  return out;
}

std::vector<int> Converted::marriages(int r) const {
  std::vector<int> out;
  for (int x = (*this)[r].main_record; x != 0 && out.size() <= records.size();
       x = (*this)[x].other_marriage) {
    out.push_back(x);
  }
  return out;
}

std::vector<int> Converted::index() const {
  std::vector<int> out(records.size());
  // Ranks start at 1, so rank k goes in slot k - 1; at() throws if a rank falls outside the record
  // count.
  for (int r = 1; r <= size(); ++r) out.at(static_cast<std::size_t>((*this)[r].index_rank - 1)) = r;
  return out;
}

Converted convert(const IntermediateFiles& files, CollapseRestart restart) {
  std::ostringstream out;
  platform::TextConsole console(out);
  Screen screen(console);
  Converted c;
  const auto bytes = build_database(files, screen, restart);
  // Closed before out.str() is read, so whatever it writes appears in the screen text.
  screen.close_counter_line();
  c.screen = out.str();
  if (bytes) {
    c.ok = true;
    c.bytes = *bytes;
    // Reads records only while a whole record fits in the bytes, so trailing bytes that make up
    // less than a record are skipped.
    for (int r = 1; r * common::kIndividualRecordSize <= bytes->size(); ++r) {
      c.records.push_back(common::individual_at(*bytes, r));
    }
  }
  return c;
}

}  // namespace dbbuild::testing

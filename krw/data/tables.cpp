/*
 * Builds the link tables and family page numbers from one pass over the database, and reads a
 * record with its collapse partner's links merged in. build_tables copies each record's six links
 * into their tables. It gives each couple not yet paged the next page number, which both partners
 * and their collapse partners share. A second pass, from the last record down, then finds the
 * lowest record of each page. fetch_record uses no tables: it reads the record and, when its
 * collapse link names a record of the file, takes links from that partner.
 */
#include "krw/data/tables.h"

#include <cstdlib>

namespace krw::data {

Tables build_tables(const Database& db) {
  Tables t;
  const long n_records = db.record_count();
  t.record_count = n_records;
  for (RecordTable* table : {&t.page_table, &t.father_table, &t.spouse_table, &t.main_record_table,
                             &t.other_marriage_table, &t.next_sibling_table, &t.first_child_table}) {
    *table = RecordTable(n_records);
  }
  // v is the next page to hand out; it starts at first_page, which is 1 in a fresh Tables.
  int v = t.first_page;
  for (long m = 1; m <= n_records; ++m) {
    const IndividualRecord r = db.read_record(m);
    t.main_record_table.set(m, r.main_record);
    t.other_marriage_table.set(m, r.other_marriage);
    t.next_sibling_table.set(m, r.next_sibling);
    t.spouse_table.set(m, r.spouse);
    t.first_child_table.set(m, r.first_child);
    t.father_table.set(m, r.father);
    // A record already paged as the spouse or collapse partner of an earlier couple is skipped, so
    // a couple is paged once; past kMaxRecords, later couples keep page 0.
    if (t.page_table[m] == 0 && r.spouse != 0 && v <= common::kMaxRecords) {
      const auto page = static_cast<std::int16_t>(v);
      t.page_table.set(m, page);
      t.page_table.set(r.spouse, page);
      // Only the magnitude names the partner record: record 5 with spouse 9 and collapse link -12
      // puts records 5, 9 and 12 on page v.
      if (r.collapse_link != 0) t.page_table.set(std::abs(r.collapse_link), page);
      const IndividualRecord s = db.read_record(r.spouse);
      if (s.collapse_link != 0) t.page_table.set(std::abs(s.collapse_link), page);
      ++v;
    }
  }
  // With no couple, last_page stays first_page - 1, which is 0 for a fresh Tables.
  t.last_page = v - 1;
  // A later couple may take over an earlier entry, so the lowest record of a page is known only now.
  t.page_record.assign(static_cast<std::size_t>(t.last_page) + 1, 0);
  // Walking downward, each record overwrites its page's entry, so the value left is the lowest
  // record on that page.
  for (long m = n_records; m >= 1; --m) {
    const int page = t.page_table[m];
    if (page >= 1 && page <= t.last_page) t.page_record[static_cast<std::size_t>(page)] = m;
  }
  return t;
}

IndividualRecord fetch_record(const Database& db, long n) {
  IndividualRecord r = db.read_record(n);
  if (r.collapse_link == 0) return r;
  const long partner = std::abs(static_cast<long>(r.collapse_link));
  // A collapse link outside the file names no partner: the record is shown as it is stored.
  if (!db.valid(partner)) return r;
  const IndividualRecord c = db.read_record(partner);
  // A negative link takes the partner's parent and sibling links; a positive one takes its
  // marriage and child links.
  if (r.collapse_link < 0) {
    r.father = c.father;
    r.other_marriage = c.other_marriage;
    r.main_record = c.main_record;
    r.next_sibling = c.next_sibling;
  } else {
    r.spouse = c.spouse;
    r.first_child = c.first_child;
  }
  return r;
}

}  // namespace krw::data

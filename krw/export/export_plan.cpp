#include "krw/export/export_plan.h"

#include <algorithm>
#include <cstdlib>

namespace krw::gedcom_export {
namespace {

long magnitude(std::int16_t link) { return std::labs(link); }

void add_once(std::vector<long>& list, long value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

class Planner {
 public:
  Planner(const Database& db, const Tables& tables, Contents contents, const ChartTest& on_chart)
      : db_(db),
        tables_(tables),
        contents_(contents),
        on_chart_(on_chart),
        records_(db.record_count()),
        individual_(records_),
        written_(static_cast<std::size_t>(records_) + 1, false),
        seen_in_walk_(static_cast<std::size_t>(records_) + 1, 0) {}

  ExportPlan plan() {
    plan_people();
    plan_families();
    link_people_to_families();
    return std::move(plan_);
  }

 private:
  bool included(long record) const {
    return contents_ == Contents::all_people || (on_chart_ && db_.valid(record) && on_chart_(record));
  }

  // The individual number under which a record's person is in the file, or 0.
  long in_file(long record) const {
    const long number = individual_[record];
    return number >= 1 && number <= records_ && written_[static_cast<std::size_t>(number)] ? number : 0;
  }

  // A fresh walk along a chain of links; first_visit is then true once for each record. A record met a
  // second time can only come from links of a damaged file that run in a circle.
  void start_walk() { ++walk_; }
  bool first_visit(long record) {
    if (!db_.valid(record)) return false;
    long& seen = seen_in_walk_[static_cast<std::size_t>(record)];
    if (seen == walk_) return false;
    seen = walk_;
    return true;
  }

  // Every person once: the first record stands for the other-marriage records and for a collapse copy,
  // which are marked with its number as they are met so that the pass skips them.
  void plan_people() {
    for (long t = 1; t <= records_; ++t) {
      if (individual_[t] != 0 || !included(t)) continue;
      IndividualRecord r = fetch_record(db_, t);
      long i = t;
      if (r.spouse != 0 && r.main_record != 0 && db_.valid(r.main_record)) {
        i = r.main_record;
        r = fetch_record(db_, i);
      }
      individual_.set(i, static_cast<std::int16_t>(i));
      individual_.set(t, static_cast<std::int16_t>(i));  // the record reached is one of the person's
      if (r.collapse_link != 0) individual_.set(magnitude(r.collapse_link), static_cast<std::int16_t>(i));
      // Without parents, partner or children a person has nothing to link it to the families.
      if (r.father == 0 && r.spouse == 0 && r.first_child == 0) continue;
      // Links of a damaged file may lead to a person a second time; the file names each person once.
      if (written_[static_cast<std::size_t>(i)]) continue;
      written_[static_cast<std::size_t>(i)] = true;

      std::vector<long> pages;
      if (r.spouse != 0) pages.push_back(tables_.page_table[i]);
      start_walk();
      first_visit(i);
      for (long m = r.other_marriage; m != 0 && first_visit(m);) {
        pages.push_back(tables_.page_table[m]);
        individual_.set(m, static_cast<std::int16_t>(i));
        const IndividualRecord next = fetch_record(db_, m);
        if (next.collapse_link != 0) {
          individual_.set(magnitude(next.collapse_link), static_cast<std::int16_t>(i));
        }
        m = next.other_marriage;
      }
      plan_.people.push_back({i, t, {}, {}});
      marriage_pages_.push_back(std::move(pages));
    }
  }

  void plan_families() {
    const long last_page = tables_.last_page;
    plan_.families.assign(static_cast<std::size_t>(std::max(last_page, 0L)) + 1, {});
    for (long page = 1; page <= last_page; ++page) {
      const long x = tables_.first_record_of_page(page);
      if (x == 0) continue;
      const IndividualRecord a = fetch_record(db_, x);
      if (!db_.valid(a.spouse)) continue;
      const IndividualRecord other = fetch_record(db_, a.spouse);
      const IndividualRecord& husband = a.sex != 'F' ? a : other;
      const IndividualRecord& wife = a.sex != 'F' ? other : a;
      // The family goes with the husband's record: with the last wall chart, only when he is on it.
      if (!included(wife.spouse)) continue;

      PlannedFamily& family = plan_.families[static_cast<std::size_t>(page)];
      family.written = true;
      family.husband = in_file(wife.spouse);
      family.wife = in_file(husband.spouse);
      start_walk();
      for (long c = wife.first_child; c != 0 && first_visit(c);) {
        if (included(c) && in_file(c) != 0) family.children.push_back(in_file(c));
        c = fetch_record(db_, c).next_sibling;
      }
      // The builder turns a couple's children round once for every partner of sex "F" (it put the
      // reader's last-first chain into file order); with none or two, the database holds them last
      // first. They are written in the file's order, so that the builder makes the same list again.
      if ((husband.sex == 'F') == (wife.sex == 'F')) {
        std::reverse(family.children.begin(), family.children.end());
      }
      family.marriage = {husband.marriage.date, wife.marriage.place};
    }
  }

  void link_people_to_families() {
    std::vector<std::vector<long>> partner_in(static_cast<std::size_t>(records_) + 1);
    std::vector<std::vector<long>> child_in(static_cast<std::size_t>(records_) + 1);
    for (std::size_t page = 1; page < plan_.families.size(); ++page) {
      const PlannedFamily& family = plan_.families[page];
      const auto p = static_cast<long>(page);
      if (family.husband != 0) add_once(partner_in[static_cast<std::size_t>(family.husband)], p);
      if (family.wife != 0) add_once(partner_in[static_cast<std::size_t>(family.wife)], p);
      for (const long child : family.children) add_once(child_in[static_cast<std::size_t>(child)], p);
    }
    for (std::size_t k = 0; k < plan_.people.size(); ++k) {
      PlannedPerson& person = plan_.people[k];
      const auto& named = partner_in[static_cast<std::size_t>(person.number)];
      // The person's marriages in their order, then any family that names the person through links the
      // marriage chain does not show.
      for (const long page : marriage_pages_[k]) {
        if (std::find(named.begin(), named.end(), page) != named.end()) {
          add_once(person.spouse_families, page);
        }
      }
      for (const long page : named) add_once(person.spouse_families, page);
      person.child_families = child_in[static_cast<std::size_t>(person.number)];
    }
  }

  const Database& db_;
  const Tables& tables_;
  const Contents contents_;
  const ChartTest& on_chart_;
  const long records_;
  RecordTable individual_;
  std::vector<bool> written_;
  std::vector<long> seen_in_walk_;
  long walk_ = 0;
  std::vector<std::vector<long>> marriage_pages_;
  ExportPlan plan_;
};

}  // namespace

ExportPlan plan_export(const Database& db, const Tables& tables, Contents contents,
                       const ChartTest& on_chart) {
  return Planner(db, tables, contents, on_chart).plan();
}

}  // namespace krw::gedcom_export

/*
 * Numbers the descendants of a root generation by generation, before anything is printed.
 * plan_register walks each person's list of children and each child's chain of marriages, and
 * gives every child the next number. Records with children are queued as the paragraphs of the
 * next generation. RegisterPlan::tables replays the first paragraphs of a plan into the number and
 * generation tables that the index reads.
 */
#include "krw/reports/register_plan.h"

#include <algorithm>
#include <utility>

namespace krw::reports {

std::size_t RegisterPlan::paragraph_count() const {
  std::size_t count = 0;
  for (const RegisterGeneration& g : generations) count += g.paragraphs.size();
  return count;
}

// The root gets number 1 in generation 1 whenever the plan has a generation. Each child entry of a
// counted paragraph goes in that paragraph's generation plus one, negated when it has no children.
// With `paragraphs` at 0 only the root is set, and the children of uncounted paragraphs stay 0.
RegisterTables RegisterPlan::tables(long record_count, std::size_t paragraphs) const {
  RegisterTables t;
  t.reset(record_count);
  if (generations.empty()) return t;
  t.set(root, 1, 1);
  std::size_t done = 0;
  for (const RegisterGeneration& g : generations) {
    for (const RegisterParagraph& p : g.paragraphs) {
      if (done == paragraphs) return t;
      ++done;
      for (const RegisterEntry& e : p.children) {
        t.set(e.record, e.has_children ? e.number : -e.number, g.generation + 1);
      }
    }
  }
  return t;
}

RegisterPlan plan_register(const data::Database& db, const data::Tables& t, long root) {
  RegisterPlan plan;
  plan.root = root;
  if (!db.valid(root)) return plan;
  const auto size = static_cast<std::size_t>(db.record_count()) + 1;
  std::vector<bool> numbered(size, false);
  // A damaged file may link a list of children or a chain of marriages in a ring: each list and chain
  // visits a record once, told apart by the number of the list or chain that visited it last.
  std::vector<long> in_list(size, 0);
  std::vector<long> in_chain(size, 0);
  long lists = 0;
  long chains = 0;

  numbered[static_cast<std::size_t>(root)] = true;
  // `counter` is the last number given and `last` its value when the generation began, so a
  // generation that gives no number ends the walk.
  int counter = 1;
  int last = 1;
  int generation = 1;
  // The people of the generation with their numbers, in the order of number and record.
  std::vector<std::pair<int, long>> people = {{1, root}};
  for (;;) {
    RegisterGeneration g{generation, {}};
    std::vector<std::pair<int, long>> next;
    for (const auto& [number, f] : people) {
      RegisterParagraph paragraph{f, number, {}};
      ++lists;
      for (long c = data::fetch_record(db, f).first_child;
           db.valid(c) && in_list[static_cast<std::size_t>(c)] != lists; c = t.next_sibling_table[c]) {
        in_list[static_cast<std::size_t>(c)] = lists;
        if (counter >= kMaxRegisterNumber) {
          plan.too_large = true;
          return plan;
        }
        const int child_number = ++counter;
        ++chains;
        // Every record of the chain that has no number yet shares the child's number: a child
        // numbered 7 who married twice gives two entries numbered 7.
        for (long r = c; db.valid(r) && in_chain[static_cast<std::size_t>(r)] != chains;
             r = t.other_marriage_table[r]) {
          in_chain[static_cast<std::size_t>(r)] = chains;
          if (numbered[static_cast<std::size_t>(r)]) continue;
          numbered[static_cast<std::size_t>(r)] = true;
          const bool has_children = data::fetch_record(db, r).first_child != 0;
          paragraph.children.push_back({r, child_number, has_children});
          if (has_children) next.emplace_back(child_number, r);
        }
      }
      g.paragraphs.push_back(std::move(paragraph));
    }
    plan.generations.push_back(std::move(g));
    // A generation that gave numbers but queued nobody is followed by one empty generation, and
    // this test then stops the walk.
    if (counter <= last) break;
    if (generation >= kMaxRegisterNumber) {
      plan.too_large = true;
      return plan;
    }
    last = counter;
    ++generation;
    // Sorting puts the next generation in number order; records sharing a number follow in record
    // order.
    std::sort(next.begin(), next.end());
    people = std::move(next);
  }
  return plan;
}

}  // namespace krw::reports

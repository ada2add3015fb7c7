/*
 * Checks the decoded people and family records before any building. Every sibling, family,
 * husband, wife and first-child number must lie in 0..count, where 0 means none, and every
 * next-sibling chain must end. find_damage returns the message for the first problem found, or
 * empty text.
 */
#include "dbbuild/intermediate_files.h"

#include <cstddef>

namespace dbbuild {
namespace {

// Numbers are 1-based and 0 means none, so count itself is allowed: with 3 people, 0 to 3 pass and
// 4 fails.
bool within(int n, std::size_t count) { return n >= 0 && static_cast<std::size_t>(n) <= count; }

// A child listed in two families can leave the lists of brothers and sisters running in a circle (the
// second family chains a child the first one already chained after it). Every list must end.
std::string find_sibling_circle(const std::vector<common::PersonRecord>& people) {
  enum : std::uint8_t { unseen, on_path, ends };
  std::vector<std::uint8_t> state(people.size() + 1, unseen);
  std::vector<int> path;
  for (std::size_t start = 1; start <= people.size(); ++start) {
    int r = static_cast<int>(start);
    // A chain is followed until it ends, until it meets a record from an earlier start (already
    // known to end), or until it comes back to a record on the current path.
    while (r != 0 && state[static_cast<std::size_t>(r)] == unseen) {
      state[static_cast<std::size_t>(r)] = on_path;
      path.push_back(r);
      // r - 1 stays in range because this runs only after every next_sibling has passed the range
      // check.
      r = people[static_cast<std::size_t>(r - 1)].next_sibling;
    }
    if (r != 0 && state[static_cast<std::size_t>(r)] == on_path) {
      return "File PEOPLE.KRW is damaged: the brothers and sisters listed after person " + std::to_string(r) +
             " run in a circle (a child listed in two families?).";
    }
    // Marking the whole path as ending means no record is walked twice, so the work grows linearly
    // with the number of people.
    for (int p : path) state[static_cast<std::size_t>(p)] = ends;
    path.clear();
  }
  return {};
}

}  // namespace

std::string find_damage(const IntermediateFiles& files) {
  const std::size_t people = files.people.size();
  const std::size_t families = files.marriages.size();
  for (std::size_t i = 0; i < people; ++i) {
    const auto& p = files.people[i];
    const std::string who = "File PEOPLE.KRW is damaged: person " + std::to_string(i + 1);
    if (!within(p.next_sibling, people)) return who + " names a brother or sister that is not in the file.";
    if (!within(p.child_of, families)) return who + " is the child of a family that is not in MARRIAGE.KRW.";
  }
  for (std::size_t i = 0; i < families; ++i) {
    const auto& m = files.marriages[i];
    const std::string which = "File MARRIAGE.KRW is damaged: family " + std::to_string(i + 1);
    if (!within(m.husband, people)) return which + " names a husband who is not in PEOPLE.KRW.";
    if (!within(m.wife, people)) return which + " names a wife who is not in PEOPLE.KRW.";
    if (!within(m.first_child, people)) return which + " names a child who is not in PEOPLE.KRW.";
  }
  return find_sibling_circle(files.people);
}

}  // namespace dbbuild

/*
 * Converts parsed GEDCOM records into the database's person and marriage records, writing problems
 * to a listing. match walks a record against the grammar tree and runs each grammar node's pre and
 * post functions by number. run_function acts by pass: individuals and their cross-reference keys
 * are built in pass 1, and families in pass 2, once the keys exist. Families link people through
 * first_family and per-role next-family chains, and children through first_child and next_sibling
 * chains; last_family_ and previous_sibling_ keep these chains consistent. stop and halt set
 * stopped_, which ends the walk.
 */
#include "gedscan/conversion.h"

#include "gedscan/date.h"
#include "gedscan/grammar.h"

namespace gedscan {
namespace {

// People are numbered from 1 and stored in 16-bit signed fields, so the count cannot pass the
// record limit.
constexpr int kMaxPeople = common::kMaxRecords;
// MARRIAGE numbers are 16-bit and signed like PEOPLE numbers.
constexpr int kMaxFamilies = common::kMaxRecords;

// "I12" of "@I12@": the cross-reference without its "@" signs; empty when the text has none.
std::string_view key_of(std::string_view text) {
  // Text that does not start with '@' has no key; without a closing '@' the rest of the text is
  // taken. For example, "@I12@" and "@I12" both give "I12".
  if (!text.starts_with('@')) return {};
  const auto close = text.find('@', 1);
  return text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
}

}  // namespace

void Conversion::match(const Node& record, const Node& grammar_root) { match_line(record, grammar_root); }

// Recursion goes one grammar level deeper each time, so its depth is bounded by the grammar's, however
// deep the lines of a record are nested.
void Conversion::match_line(const Node& node, const Node& grammar) {
  // A tag that the grammar does not allow at this level is reported, and its whole subtree is
  // skipped.
  const Node* g = grammar_child(grammar, node.tag);
  if (g == nullptr) {
    listing_.report("Tag Not Found:", node);
    return;
  }
  // The pre function runs before the children and the post function after them. Once stopped_ is
  // set, the remaining children and the post function are skipped.
  run_function(pre_function(*g), node);
  for (const Node* child = node.first_child; child != nullptr && !stopped_; child = child->next_sibling) {
    match_line(*child, *g);
  }
  if (!stopped_) run_function(post_function(*g), node);
}

void Conversion::run_function(int number, const Node& node) {
  // Function numbers come from the grammar tree; 0 means the node has none, and unknown numbers
  // are reported but not fatal.
  switch (number) {
    case 0: return;
    case 1: check_order(node); return;
    case 2:
      if (pass_ == 1) {
        // Header and submitter blocks are listed only in pass 1, so they appear once although
        // records are matched in both passes.
        list_block(node, "HEADER INFORMATION:",
                   {{"FILE", "File name:     "},
                    {"SOUR", "Source:        "},
                    {"SOUR VERS", "Version:       "},
                    {"DEST", "Destination:   "},
                    {"DATE", "Date:          "},
                    {"CHAR", "Character Set: "}});
      }
      return;
    case 3:
      if (pass_ == 1) {
        list_block(node, "SUBMITTER INFORMATION:",
                   {{"NAME", "Name:       "},
                    {"ADDR", "Address:    "},
                    {"ADDR CONT", "            "},
                    {"PHON", "Phone #:    "},
                    {"COMM", "Comments:   "},
                    {"COMM CONT", "            "},
                    {"STAL", "LDS Stake   "},
                    {"STAL NAME", "Stake Name: "},
                    {"STAL NUMB", "Stake #:    "}});
      }
      return;
    case 4:
      if (pass_ == 1) individual(node);
      return;
    case 5:
      if (pass_ == 2) family(node);
      return;
    // Resets the order counters, so HEAD and SUBM placement is judged afresh from this point.
    case 6: heads_ = submitters_ = individuals_ = families_ = 0; return;
    default: listing_.report("Semantic function not found."); return;
  }
}

// stop writes a fatal line to the listing and then halts; halt alone ends the walk without that
// line.
void Conversion::stop(std::string_view message) {
  listing_.fatal(message);
  halt(message);
}

void Conversion::halt(std::string_view message) {
  stopped_ = true;
  stop_message_ = message;
}

void Conversion::check_order(const Node& record) {
  const std::string_view t = record.tag;
  if (t == "HEAD") {
    // HEAD must come before any SUBM and only once; SUBM must follow HEAD, precede every INDI and
    // FAM, and appear once.
    if (submitters_ > 0) listing_.report("HEAD tag is in the wrong position.", record);
    if (heads_ > 0) listing_.report("Too many HEAD tags.", record);
    ++heads_;
  } else if (t == "SUBM") {
    if (heads_ == 0 || individuals_ > 0 || families_ > 0) {
      listing_.report("SUBM tag is in the wrong position.", record);
    }
    if (submitters_ > 0) listing_.report("Too many SUBM tags.", record);
    ++submitters_;
  } else if (t == "INDI") {
    ++individuals_;
  } else if (t == "FAM") {
    ++families_;
  }
}

void Conversion::list_block(const Node& record, std::string_view heading,
                            std::initializer_list<std::pair<std::string_view, std::string_view>> lines) {
  listing_.heading(heading);
  for (const auto& line : lines) {
    const std::string_view label = line.second;
    // find_all calls back for every match, so repeated lines such as several "ADDR CONT" each give
    // a listing line with the same label.
    find_all(record, line.first, [&](const Node& found) { listing_.block_line(label, value(found.text)); });
  }
}

// Returns 0 for a missing date without a report, and 0 with a report for a date that does not
// parse; callers treat 0 as unknown.
common::DateCode Conversion::date_of(const Node& record, std::string_view path) {
  const Node* date = find(record, path);
  if (date == nullptr) return 0;
  const common::DateCode code = parse_date(value(date->text), current_year_);
  if (code == 0) listing_.report("Invalid date", *date);
  return code;
}

void Conversion::check_place(const Node* plac) {
  if (plac == nullptr) return;
  const std::string_view v = value(plac->text);
  // A place holding blanks but no comma draws a warning, since its parts are probably not
  // separated.
  if (v.find(' ') != std::string_view::npos && v.find(',') == std::string_view::npos) {
    listing_.report("Warning: places may not be correctly delineated. ", *plac);
  }
}

void Conversion::individual(const Node& record) {
  // The cap is checked before anything else is read, so a person over the limit adds nothing.
  if (people_.size() >= static_cast<std::size_t>(kMaxPeople)) {
    stop("The file holds more than 32767 individuals; the database cannot number more.");
    return;
  }
  const common::DateCode birth = date_of(record, "BIRT DATE");
  const common::DateCode christening = date_of(record, "CHR DATE");
  const common::DateCode death = date_of(record, "DEAT DATE");
  const common::DateCode burial = date_of(record, "BURI DATE");
  // Each ordering test runs only when both dates are known.
  const auto check = [&](common::DateCode later, common::DateCode earlier, std::string_view message) {
    if (later != 0 && earlier != 0 && date_before(later, earlier)) listing_.report(message, record);
  };
  check(christening, birth, "Error. Cristening date occurs before birth date.");
  check(death, birth, "Error. Death date occurs before birth date.");
  check(burial, birth, "Error. Burial date occurs before birth date.");
  check(death, christening, "Error. Death-date occurs before christening date.");
  check(burial, christening, "Error. Burial-date occurs before christening date.");
  check(burial, death, "Error. Burial date occurs before death date.");
  // These thresholds are compared with raw differences of DateCode values.
  if (death != 0 && burial != 0 && burial - death > 10000) {
    listing_.report("Warning.  Burial date over a year after the death date.", record);
  }
  if (birth != 0 && christening != 0 && christening - birth > 100000) {
    listing_.report("Warning.  Christening date over 10 years after the birth date.", record);
  }
  // The age span runs from birth, or else christening, to death, or else burial.
  const common::DateCode start = birth != 0 ? birth : christening;
  const common::DateCode end = death != 0 ? death : burial;
  if (start != 0 && end != 0 && end - start > 1000000) {
    listing_.report("Individual's death age is greater than 100.", record);
  }

  common::PersonRecord person;
  if (const Node* name = find(record, "NAME")) {
    const SplitName split = split_name(value_after_first_blank(name->text), names_);
    // Each double slash is reported once, and an odd number of slashes means one is unmatched.
    for (int i = 0; i < split.double_slashes; ++i) {
      listing_.report("Syntax error: double '/' in name field.", *name);
    }
    if (split.slashes % 2 != 0) listing_.report("Syntax error.  Missing '/' in name field.", *name);
    person.surname = split.surname;
    person.given1 = split.given1;
    person.given2 = split.given2;
    person.given3 = split.given3;
  }
  if (const Node* title = find(record, "TITL")) person.title = names_.add(value(title->text), NameMode::name);
  // A SEX line with an empty value stores 0; a missing SEX line is reported and defaults to 'M'.
  if (const Node* sex = find(record, "SEX")) {
    const std::string_view v = value(sex->text);
    person.sex = v.empty() ? 0 : static_cast<std::uint8_t>(v.front());
  } else {
    listing_.report("Unable to determine sex of individual.", record);
    person.sex = 'M';
  }
  struct EventPaths {
    common::Event* event;
    common::DateCode date;
    std::string_view place;
  };
  // Every event's place is checked and added, even when that event has no date.
  for (const auto& e :
       {EventPaths{&person.birth, birth, "BIRT PLAC"},
        EventPaths{&person.christening, christening, "CHR PLAC"},
        EventPaths{&person.death, death, "DEAT PLAC"}, EventPaths{&person.burial, burial, "BURI PLAC"}}) {
    const Node* plac = find(record, e.place);
    check_place(plac);
    e.event->date = e.date;
    e.event->place = add_place(plac, names_);
  }
  // Overflow is checked once, after all of this person's names and places have been added.
  if (names_.overflowed()) {
    stop("The file holds more than 32767 names and places; NAMES.KRW cannot number more.");
    return;
  }

  // Without an XREF the person is not appended, so the numbering of the people already stored
  // stays unchanged.
  const std::string_view xref = cross_reference(record.text);
  if (xref.empty()) {
    listing_.report("Could not find XREF for individual", record);
    halt("Could not find XREF for individual");
    return;
  }
  // people_, last_family_ and previous_sibling_ grow together, and each is indexed by person
  // number minus 1.
  people_.push_back(person);
  last_family_.push_back(0);
  previous_sibling_.push_back(0);
  const int number = static_cast<int>(people_.size());
  // The first individual of a cross-reference keeps it; a later one of the same cross-reference is
  // still written but no family can name it, which the listing says.
  const auto [first, added] = keys_.try_emplace(std::string(key_of(xref)), Key{number, record_line_});
  if (!added) {
    listing_.report("Warning.  Cross-reference " + std::string(xref) + " defined twice, on line " +
                        std::to_string(first->second.line) + " and on line " + std::to_string(record_line_) +
                        "; references go to the first.",
                    record);
  }
  if (on_person) on_person(number);
}

// Returns 0 for a missing line, a value with no key, or a key that no individual defined; 0 means
// no person.
int Conversion::lookup(const Node* pointer) const {
  if (pointer == nullptr) return 0;
  const auto key = key_of(value(pointer->text));
  if (key.empty()) return 0;
  const auto it = keys_.find(std::string(key));
  return it == keys_.end() ? 0 : it->second.number;
}

// last_family_ holds the last family chained for each person; 0 means the person has no family
// yet.
void Conversion::link_spouse(int person, int family, Role role) {
  if (person == 0) return;
  const auto index = static_cast<std::size_t>(person - 1);
  int& last = last_family_[index];
  if (last == family) return;  // the same person named as both partners
  if (last == 0) {
    people_[index].first_family = static_cast<std::int16_t>(family);
  } else {
    // The chain goes on through the field of this person's part in the family before, so that a person
    // who is husband in one family and wife in another does not step into a partner's chain.
    auto& before = marriages_[static_cast<std::size_t>(last - 1)];
    // For example, if person 5 was the wife in family 2 and is now husband in family 3,
    // before.husband is not 5, so family 2's wife_next_family becomes 3.
    const bool as_husband = before.husband == person && (role == Role::husband || before.wife != person);
    (as_husband ? before.husband_next_family : before.wife_next_family) = static_cast<std::int16_t>(family);
  }
  last = family;
}

// previous_sibling_ lets a child be taken out of its current chain without walking that chain from
// its head.
void Conversion::link_child(int child, int family, const Node& chil) {
  const auto index = static_cast<std::size_t>(child - 1);
  auto& person = people_[index];
  if (person.child_of != 0) {
    // A person has one place in one chain of siblings: one taken twice would tie two families' children
    // into a ring. The last family that lists the child keeps it.
    listing_.report(person.child_of == family
                        ? "Warning.  Child listed twice in one family; kept once."
                        : "Warning.  Child listed in more than one family; kept in the last one only.",
                    chil);
    const int before = previous_sibling_[index];
    const int after = person.next_sibling;
    if (before == 0) {
      marriages_[static_cast<std::size_t>(person.child_of - 1)].first_child =
          static_cast<std::int16_t>(after);
    } else {
      people_[static_cast<std::size_t>(before - 1)].next_sibling = static_cast<std::int16_t>(after);
    }
    if (after != 0) previous_sibling_[static_cast<std::size_t>(after - 1)] = before;
    person.next_sibling = 0;
  }
  auto& record = marriages_[static_cast<std::size_t>(family - 1)];
  person.child_of = static_cast<std::int16_t>(family);
  // The new child goes at the head of the chain, so siblings end up in reverse order of listing:
  // CHIL a then b gives first_child b and b.next_sibling a.
  if (record.first_child != 0) {
    person.next_sibling = record.first_child;
    previous_sibling_[static_cast<std::size_t>(record.first_child - 1)] = child;
  }
  previous_sibling_[index] = 0;
  record.first_child = static_cast<std::int16_t>(child);
}

void Conversion::family(const Node& record) {
  if (marriages_.size() >= static_cast<std::size_t>(kMaxFamilies)) {
    stop("The file holds more than 32767 families; the database cannot number more.");
    return;
  }
  // The 1-based number of the marriage about to be pushed; link_spouse needs it before the push
  // and touches only earlier families.
  const int m = static_cast<int>(marriages_.size()) + 1;
  const int husband = lookup(find(record, "HUSB"));
  const int wife = lookup(find(record, "WIFE"));
  link_spouse(husband, m, Role::husband);
  link_spouse(wife, m, Role::wife);
  common::MarriageRecord marriage;
  marriage.husband = static_cast<std::int16_t>(husband);
  marriage.wife = static_cast<std::int16_t>(wife);
  marriages_.push_back(marriage);

  for (const Node* line = record.first_child; line != nullptr; line = line->next_sibling) {
    if (line->tag != "CHIL") continue;
    const int child = lookup(line);
    // An unknown child halts the run. The marriage stays pushed, with its spouses and the children
    // before this one linked, but the callback is not called.
    if (child == 0) {
      listing_.report("Cannot find child XREF.", record);
      halt("Cannot find child XREF.");
      return;
    }
    link_child(child, m, *line);
  }
  // The last marriage is fetched again after the child loop, then given its date and place.
  auto& written = marriages_.back();
  written.marriage.date = date_of(record, "MARR DATE");
  const Node* plac = find(record, "MARR PLAC");
  check_place(plac);
  written.marriage.place = add_place(plac, names_);
  if (names_.overflowed()) {
    stop("The file holds more than 32767 names and places; NAMES.KRW cannot number more.");
    return;
  }
  // The callback runs only once the marriage record is complete, with its children, date and
  // place.
  if (on_marriage) on_marriage(m);
}

}  // namespace gedscan

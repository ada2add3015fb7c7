#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/intermediate_records.h"
#include "gedscan/listing.h"
#include "gedscan/names.h"
#include "gedscan/node.h"

// The semantic functions that the grammar attaches to record types: the checks reported in the listing,
// and the records of PEOPLE.KRW, MARRIAGE.KRW and NAMES.KRW. Pass 1 reads the header, the submitter and
// the individuals; pass 2 the families, which can then name every individual by its number.
namespace gedscan {

class Conversion {
 public:
  Conversion(Listing& listing, int current_year) : listing_(listing), current_year_(current_year) {}

  void set_pass(int pass) { pass_ = pass; }
  int pass() const { return pass_; }
  // The line of the file on which the record about to be matched begins, for findings that name it.
  void set_record_line(long line) { record_line_ = line; }

  // Matches a record's lines against the grammar, reporting lines whose tag the grammar does not list
  // and running the functions of the grammar lines that match.
  void match(const Node& record, const Node& grammar_root);
  // Semantic function `number` (0 = none) on the record line `node`.
  void run_function(int number, const Node& node);

  // A condition that ends the run was met; it is in the listing.
  bool stopped() const { return stopped_; }
  const std::string& stop_message() const { return stop_message_; }

  const std::vector<common::PersonRecord>& people() const { return people_; }
  const std::vector<common::MarriageRecord>& marriages() const { return marriages_; }
  const NameTable& names() const { return names_; }

  // Told the number of individuals after each one, and the number of each family as it is written.
  std::function<void(int)> on_person;
  std::function<void(int)> on_marriage;

 private:
  enum class Role { husband, wife };

  void match_line(const Node& node, const Node& grammar);
  void check_order(const Node& record);
  void list_block(const Node& record, std::string_view heading,
                  std::initializer_list<std::pair<std::string_view, std::string_view>> lines);
  void individual(const Node& record);
  void family(const Node& record);
  common::DateCode date_of(const Node& record, std::string_view path);
  void check_place(const Node* plac);
  int lookup(const Node* pointer) const;
  void link_spouse(int person, int family, Role role);
  void link_child(int child, int family, const Node& chil);
  // Ends the run: `stop` writes the message as a fatal entry, `halt` after a report that said it already.
  void stop(std::string_view message);
  void halt(std::string_view message);

  Listing& listing_;
  int current_year_;
  int pass_ = 0;
  long record_line_ = 0;
  bool stopped_ = false;
  std::string stop_message_;
  int heads_ = 0;
  int submitters_ = 0;
  int individuals_ = 0;
  int families_ = 0;

  std::vector<common::PersonRecord> people_;
  std::vector<common::MarriageRecord> marriages_;
  NameTable names_;
  // The whole cross-reference (without its "@" signs) of every individual, to its PEOPLE number and the
  // line of the file on which the individual begins.
  struct Key {
    int number;
    long line;
  };
  std::unordered_map<std::string, Key> keys_;
  // Per individual: the last family of its chain of families, and the child before it in its chain of
  // siblings (0 = first), so that linking never walks a chain.
  std::vector<int> last_family_;
  std::vector<int> previous_sibling_;
};

}  // namespace gedscan

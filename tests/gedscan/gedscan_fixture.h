#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/intermediate_records.h"
#include "gedscan/node.h"
#include "gedscan/pool.h"
#include "testing/temp_folder.h"

namespace gedscan::testing {

// The grammar the program ships.
std::string shipped_grammar();

// The grammar tree of `text`, in `pool`.
const Node& grammar_tree(const std::string& text, Pool& pool);

// Both passes over a GEDCOM text in code page 437, under the shipped grammar.
struct Converted {
  std::string listing;
  std::vector<common::PersonRecord> people;
  std::vector<common::MarriageRecord> marriages;
  std::vector<std::string> names;  // NAMES.KRW entries, entry 1 first
  bool stopped = false;
  std::string name(common::NameNumber n) const {
    return n > 0 ? names.at(static_cast<std::size_t>(n - 1)) : "";
  }
};
Converted convert(const std::string& gedcom, int current_year = 2024,
                  const std::string& grammar = shipped_grammar());

// The entries of the listing: the message line followed by its path line, or a block line alone.
std::vector<std::string> entries(const std::string& listing);

using TempFolder = testing_support::TempFolder;

}  // namespace gedscan::testing

/*
 * Runs a GEDCOM text through both conversion passes and gathers the listing, the person and
 * marriage records, the name entries and the stop flag, so that tests can compare them. It also
 * loads the grammar file the program ships and splits a listing into entries.
 */
#include "gedscan_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/name_entry.h"
#include "gedscan/conversion.h"
#include "gedscan/grammar.h"
#include "gedscan/listing.h"
#include "gedscan/pass.h"
#include "gedscan/reader.h"

namespace gedscan::testing {

std::string shipped_grammar() {
  // Reads the whole file as bytes. KRW_SOURCE_DIR comes from the build.
  std::ifstream in(KRW_SOURCE_DIR "/gedscan/GRAMMAR.DAT", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const Node& grammar_tree(const std::string& text, Pool& pool) {
  StringSource source(text);
  const LoadedGrammar g = load_grammar(source, pool);
  // A failed load marks the test as failed but does not stop it.
  EXPECT_EQ(g.status, ReadStatus::end);
  return *g.root;
}

Converted convert(const std::string& gedcom, int current_year, const std::string& grammar_text) {
  Pool grammar_pool;
  const Node& grammar = grammar_tree(grammar_text, grammar_pool);
  Listing listing;
  Conversion conversion(listing, current_year);
  // One listing and one conversion are kept across both passes. Each pass reads the text afresh
  // from a new source. If the first pass stops the conversion, the second is skipped.
  for (int pass = 1; pass <= 2 && !conversion.stopped(); ++pass) {
    conversion.set_pass(pass);
    StringSource source(gedcom);
    read_pass(source, grammar, conversion, listing);
  }
  Converted out;
  out.listing = listing.text();
  out.people = conversion.people();
  out.marriages = conversion.marriages();
  const auto& bytes = conversion.names().bytes();
  // Name numbers run from 1 to count(), so names[0] holds entry 1.
  for (long k = 1; k <= conversion.names().count(); ++k)
    out.names.push_back(common::name_entry_text(bytes, k));
  out.stopped = conversion.stopped();
  return out;
}

std::vector<std::string> entries(const std::string& listing) {
  std::vector<std::string> out;
  std::istringstream in(listing);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    // A "-->" path line is appended to the entry before it, so "Error. X" followed by "-->@I1@
    // INDI" becomes one entry. A path line with no entry before it stays alone, and blank lines
    // are dropped.
    if (line.starts_with("-->") && !out.empty()) {
      out.back() += line;
    } else {
      out.push_back(line);
    }
  }
  return out;
}

}  // namespace gedscan::testing

/*
 * Reads the grammar records into one tree under a root node named "grammar", and answers what a
 * grammar line asks for. These are its pre and post function numbers, and which of its children
 * has a given tag.
 */
#include "gedscan/grammar.h"

#include "common/number_text.h"

namespace gedscan {
namespace {

// A function number of the grammar; a negative one names no function.
int number_at(std::string_view s) {
  const long n = common::leading_number(s).value;
  return n < 0 ? 0 : static_cast<int>(n);
}

}  // namespace

LoadedGrammar load_grammar(TextSource& source, Pool& pool) {
  LoadedGrammar g;
  g.root = pool.make<Node>();
  g.root->text = "grammar";
  RecordReader reader(source, kGrammarRecordLimit);
  // Holds the tail so each record is appended in file order without walking the sibling chain.
  Node* last = nullptr;
  while (true) {
    Node* record = nullptr;
    g.status = reader.read(pool, record);
    // Any status but a record ends reading; it stays in `status` so the caller can tell the end of
    // the file from an error.
    if (g.status != ReadStatus::record) break;
    record->parent = g.root;
    if (last == nullptr) {
      g.root->first_child = record;
    } else {
      last->next_sibling = record;
    }
    last = record;
  }
  g.line = reader.line_count();
  return g;
}

int pre_function(const Node& grammar_line) { return number_at(value(grammar_line.text)); }

int post_function(const Node& grammar_line) {
  const std::string_view v = value(grammar_line.text);
  const auto blank = v.find(' ');
  // The post number follows the first blank of the value: "INDI 3 7" gives pre 3 and post 7, while
  // "INDI 3" gives post 0.
  return blank == std::string_view::npos ? 0 : number_at(v.substr(blank + 1));
}

const Node* grammar_child(const Node& grammar_node, std::string_view tag) {
  // An empty tag never matches, even a grammar child whose own tag is empty.
  if (tag.empty()) return nullptr;
  for (const Node* g = grammar_node.first_child; g != nullptr; g = g->next_sibling) {
    if (g->tag == tag) return g;
  }
  return nullptr;
}

}  // namespace gedscan

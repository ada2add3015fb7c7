#pragma once

#include <cstddef>

#include "gedscan/node.h"
#include "gedscan/pool.h"
#include "gedscan/reader.h"

// The grammar says which tags may stand where in a GEDCOM record, and which numbered semantic functions
// run on which records. It is written in the GEDCOM line format and read by the same reader.
namespace gedscan {

// A grammar record must fit this many bytes of text.
inline constexpr std::size_t kGrammarRecordLimit = 2500;

struct LoadedGrammar {
  Node* root = nullptr;                 // "grammar", its children the level-0 records in file order
  ReadStatus status = ReadStatus::end;  // `end` when the whole grammar was read
  long line = 0;                        // the line where reading stopped on an error
};

LoadedGrammar load_grammar(TextSource& source, Pool& pool);

// The function numbers of a grammar line "TAG pre post"; 0 = none (a missing, zero or negative number).
int pre_function(const Node& grammar_line);
int post_function(const Node& grammar_line);

// The child of `grammar_node` whose tag is `tag`, or null.
const Node* grammar_child(const Node& grammar_node, std::string_view tag);

}  // namespace gedscan

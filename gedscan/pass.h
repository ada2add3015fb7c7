#pragma once

#include <functional>

#include "gedscan/conversion.h"
#include "gedscan/listing.h"
#include "gedscan/node.h"
#include "gedscan/reader.h"

namespace gedscan {

struct PassResult {
  // `end` after the last record; `malformed` when a record could not be built; `record` when the
  // conversion stopped on a condition that ends the run.
  ReadStatus status = ReadStatus::end;
  long lines = 0;
  // Lines with a level number and a tag: none means the text is no GEDCOM file at all.
  long gedcom_lines = 0;
};

// One pass over the GEDCOM text: each record is read, matched against the grammar, and released.
PassResult read_pass(TextSource& source, const Node& grammar_root, Conversion& conversion, Listing& listing,
                     std::function<void(long)> on_tenth_line = {});

}  // namespace gedscan

/*
 * Reads records one at a time into a Pool that is reset after each, and matches every record
 * against the grammar. The counts are copied after each read, so the result carries them whatever
 * status ends the pass.
 */
#include "gedscan/pass.h"

#include "gedscan/pool.h"

namespace gedscan {

PassResult read_pass(TextSource& source, const Node& grammar_root, Conversion& conversion, Listing& listing,
                     std::function<void(long)> on_tenth_line) {
  RecordReader reader(source, 0, std::move(on_tenth_line));
  Pool pool;
  PassResult result;
  while (true) {
    Node* record = nullptr;
    result.status = reader.read(pool, record);
    result.lines = reader.line_count();
    result.gedcom_lines = reader.gedcom_lines();
    if (result.status != ReadStatus::record) return result;
    conversion.set_record_line(reader.record_line());
    conversion.match(*record, grammar_root);
    // Reported once, in the first pass, like the other findings about one individual's lines.
    if (conversion.pass() == 1) {
      for (const Node* joined : reader.joined_nodes()) {
        listing.report("Warning.  Line without a level number joined to the line before.", *joined);
      }
    }
    if (conversion.stopped()) return result;
    // Frees the record's tree before the next read; the nodes listed by joined_nodes are valid
    // only until here.
    pool.reset();
  }
}

}  // namespace gedscan

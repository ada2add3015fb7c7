// Tree files as they come: a file that is taken has its start person within the database, and writing it
// gives a file that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/krw_check.h"
#include "krw/data/tree_marks.h"

using krw_fuzz::check;

// Input: two bytes giving the number of records of the database, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const long record_count = (data[0] | (data[1] << 8)) & 0x7FFF;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  const auto tree = krw::data::parse_tree_file(bytes, record_count);
  if (!tree) return 0;
  check(tree->start >= 1 && tree->start <= record_count);
  check(krw::data::parse_tree_file(krw::data::format_tree_file(*tree), record_count) == tree);
  return 0;
}

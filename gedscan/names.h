#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/types.h"
#include "gedscan/node.h"

// NAMES.KRW as it is built: every name part and place part gets an entry of its own.
namespace gedscan {

enum class NameMode {
  name,   // a word: up to "/", blank or end; "\" stands for "/" and "_" for a blank
  place,  // a place level: leading blanks skipped, up to the next comma or end
};

class NameTable {
 public:
  // The number of the new entry, or 0 when the text gives no characters or when the table is full
  // (then `overflowed` tells, and nothing is added). Line ends and tabs in the text count as blanks and
  // other control bytes as "?": none reaches NAMES.KRW.
  common::NameNumber add(std::string_view text, NameMode mode);

  int count() const { return count_; }
  bool overflowed() const { return overflowed_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  int count_ = 0;
  bool overflowed_ = false;
};

struct SplitName {
  common::NameNumber given1 = 0;
  common::NameNumber given2 = 0;
  common::NameNumber given3 = 0;
  common::NameNumber surname = 0;
  // "/" characters after the given names, and those directly followed by another "/".
  int slashes = 0;
  int double_slashes = 0;
};

// Splits a NAME value ("John William /Smith/") into up to three given names and the surname between the
// slashes, adding their entries in that order. With an odd number of slashes there is no surname.
SplitName split_name(std::string_view name_value, NameTable& names);

// The four levels of a PLAC node's value, each an entry; all 0 without a node.
common::Place add_place(const Node* plac, NameTable& names);

}  // namespace gedscan

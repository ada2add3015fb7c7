#pragma once

#include <functional>
#include <string_view>

#include "gedscan/pool.h"

// One line of a GEDCOM record or of the grammar, linked into the tree of its record.
namespace gedscan {

struct Node {
  // The line after its level number and the blanks that follow it; it may hold line ends of joined lines.
  std::string_view text;
  // The tag of `text`, found once when the line is read: matching compares it for every line.
  std::string_view tag;
  Node* parent = nullptr;
  Node* first_child = nullptr;
  Node* next_sibling = nullptr;
};

// "@I12@" in "@I12@ INDI"; empty when the text does not begin with "@".
std::string_view cross_reference(std::string_view text);
// "INDI" in "@I12@ INDI", "BIRT" in "BIRT"; empty for a cross-reference without its closing "@".
// Tags are compared whole and with their case: "Birt" is not "BIRT".
std::string_view tag(std::string_view text);
// A tab separates the parts of a line as a blank does.
// Everything after the tag and the blanks that follow it; empty when nothing follows the tag.
std::string_view value(std::string_view text);
// The value as it starts right after the one blank that follows the tag: further blanks belong to it.
std::string_view value_after_first_blank(std::string_view text);

// The n-th node (n from 1), in document order, reached from `record` along the blank-separated tags of
// `path`; "BIRT DATE" with n = 1 is the DATE of the first BIRT that has one.
const Node* find(const Node& record, std::string_view path, int n = 1);

// Every node that find would return for n = 1, 2, ..., in one walk.
void find_all(const Node& record, std::string_view path, const std::function<void(const Node&)>& visit);

}  // namespace gedscan

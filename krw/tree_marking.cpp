/*
 * Runs the tree command: one key picks setting the tree's start person, toggling end marks for
 * people of the current page, resetting, saving or loading. The marks live in
 * `Tables::tree_marks`, one 'Y' or 'N' per record at index record minus one, next to
 * `Tables::tree_start`. Saving writes the two lines of `format_tree_file`, and an old file is
 * replaced only by a complete new one. Loading finds the file by name, parses it against the
 * record count and pads the marks with 'N' up to that count.
 */
#include "krw/tree_marking.h"

#include <span>
#include <vector>

#include "common/blanks.h"
#include "common/file_io.h"
#include "krw/item_file.h"
#include "platform/files.h"
#include "platform/keys.h"

namespace krw {
namespace {

constexpr std::size_t kMaxFileName = 39;

// Records outside 1 to the length of the marks are ignored. Any character other than 'Y' turns
// into 'Y'.
void toggle_mark(Tables& t, long record) {
  if (record < 1 || record > static_cast<long>(t.tree_marks.size())) return;
  char& mark = t.tree_marks[static_cast<std::size_t>(record - 1)];
  mark = mark == 'Y' ? 'N' : 'Y';
}

void tell(ScreenKit& kit, std::string_view message) {
  kit.show_prompt(message);
  kit.wait_key();
}

std::string ask_file_name(ScreenKit& kit, std::string_view prompt) {
  kit.show_prompt(prompt);
  // The answer is trimmed, so a blank answer comes back empty, and saving and loading then do
  // nothing.
  return std::string(common::trim(kit.edit_text("", kMaxFileName)));
}

// The child the person picks; 0 when none (the error beep for no children, ESC or an empty answer).
long pick_child(Browser& b) {
  ScreenKit& kit = b.kit;
  const PageState& page = b.page;
  const int count = page.child_count();
  if (count == 0) {
    kit.error_beep();
    return 0;
  }
  // One child is taken without asking for a number.
  if (count == 1) return page.child_records[0];
  for (;;) {
    kit.show_prompt(" @2568/[ESC]/ Cancel @2502Enter child number: ");
    kit.write("[1-" + std::to_string(count) + "] ");
    const int n = kit.read_number(0);
    // An answer of 0 cancels. A number outside 1 to count beeps and asks again: with three
    // children, 5 is refused.
    if (n == 0) return 0;
    if (n >= 1 && n <= count) return page.child_records[static_cast<std::size_t>(n - 1)];
    kit.error_beep();
  }
}

void begin_or_terminate(Browser& b, bool begin) {
  ScreenKit& kit = b.kit;
  const PageState& page = b.page;
  const int count = page.child_count();
  std::string prompt = begin ? " Begin " : " Terminate ";
  prompt += "Tree at:  /H/usband   /W/ife";
  if (count > 0) prompt += "   /C/hild";
  if (!begin && count > 1) prompt += "   /A/ll children";
  kit.show_prompt(prompt + "   /[ESC]/ Cancel");
  const std::string key = kit.wait_key_upper();
  // Any other key, ESC included, leaves no targets, so nothing changes.
  std::vector<long> targets;
  if (key == "H") {
    targets.push_back(page.husband_number);
  } else if (key == "W") {
    targets.push_back(page.wife_number);
  } else if (key == "C") {
    if (const long child = pick_child(b); child != 0) targets.push_back(child);
  } else if (key == "A" && !begin) {
    targets = page.child_records;
  }
  Tables& t = b.tables;
  for (long target : targets) {
    // A partner missing from a damaged file has no record to start at or to mark.
    if (target < 1 || target > t.record_count) {
      kit.error_beep();
    } else if (begin) {
      t.tree_start = target;
    } else {
      // Terminating at all children toggles each child, so children already marked become
      // unmarked.
      toggle_mark(t, target);
    }
  }
}

void save_tree(Browser& b, const std::filesystem::path& folder) {
  const std::string name = ask_file_name(b.kit, " Save Tree:  Enter filename for save: ");
  if (name.empty()) return;
  const std::string text = format_tree_file({b.tables.tree_start, b.tables.tree_marks});
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // A name with wildcards names no one file; the new file replaces an old one only once it is complete.
  if (name.find_first_of("*?") != std::string::npos ||
      !common::write_file_atomically(platform::path_for_writing(folder, name),
                                     std::span<const std::uint8_t>(bytes, text.size()))
           .empty()) {
    tell(b.kit, " File cannot be written.  Press any key to continue ");
  }
}

void load_tree(Browser& b, const std::filesystem::path& folder) {
  ScreenKit& kit = b.kit;
  const std::string name = ask_file_name(kit, " Load Tree:  Enter filename to recall: ");
  if (name.empty()) return;
  const std::string found = platform::first_match(folder, name);
  if (found.empty()) {
    tell(kit, " File not found.  Press any key to continue ");
    return;
  }
  // The typed name may hold a folder part, so the match is read from that folder rather than from
  // `folder` itself.
  const auto bytes = common::read_whole_file((folder / name).parent_path() / found);
  if (!bytes) {
    tell(kit, " File cannot be read.  Press any key to continue ");
    return;
  }
  Tables& t = b.tables;
  auto tree = parse_tree_file(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                              t.record_count);
  if (!tree) {
    tell(kit, " Not a tree file of this database.  Press any key to continue ");
    return;
  }
  t.tree_start = tree->start;
  t.tree_marks = std::move(tree->marks);
  // Marks shorter than the database are padded with 'N'. Longer marks are kept as loaded.
  if (t.tree_marks.size() < static_cast<std::size_t>(t.record_count)) {
    t.tree_marks.resize(static_cast<std::size_t>(t.record_count), 'N');
  }
}

}  // namespace

std::string format_tree_file(const TreeFile& tree) {
  // Start 3 with marks "YN" gives "3", CRLF, the marks as a quoted item, then CRLF.
  return std::to_string(tree.start) + "\r\n" + quoted_item(tree.marks) + "\r\n";
}

std::optional<TreeFile> parse_tree_file(std::string_view bytes, long record_count) {
  ItemReader in(bytes);
  const auto start = in.number();
  const auto marks = in.text();
  // Only the start person is checked against the database. The length of the marks is left to the
  // loader.
  if (!start || !marks || *start < 1 || *start > record_count) return std::nullopt;
  return TreeFile{*start, *marks};
}

void tree_command(Browser& b, const std::filesystem::path& folder) {
  ScreenKit& kit = b.kit;
  kit.show_prompt(" Tree:   /B/egin   /T/erminate   /R/eset   /S/ave   /L/oad");
  const std::string key = kit.wait_key_upper();
  if (key == "B" || key == "T") {
    begin_or_terminate(b, key == "B");
  } else if (key == "R") {
    // Reset leaves no end marks and starts the tree at record 1.
    b.tables.tree_marks.assign(static_cast<std::size_t>(b.tables.record_count), 'N');
    b.tables.tree_start = 1;
  } else if (key == "S") {
    save_tree(b, folder);
  } else if (key == "L") {
    load_tree(b, folder);
  } else {
    kit.error_beep();
  }
}

}  // namespace krw

/*
 * Runs the Tree command: one key chooses begin, terminate, reset, save or load, and each acts on
 * s.marks. Begin and terminate take their people from s.page, the page drawn last, so it must
 * match the screen. Save writes the marks through format_tree_file. Load finds a file in the
 * working folder, reads it and installs its marks only when parse_tree_file accepts it for this
 * database's record count.
 */
#include "krw/browse/tree_marking.h"

#include <span>
#include <vector>

#include "common/blanks.h"
#include "common/file_io.h"
#include "platform/files.h"
#include "platform/keys.h"

namespace krw::browse {
namespace {

constexpr std::size_t kMaxFileName = 39;

// Shows the message and waits for any key before returning.
void tell(ui::ScreenKit& kit, std::string_view message) {
  kit.show_prompt(message);
  kit.wait_key();
}

std::string ask_file_name(ui::ScreenKit& kit, std::string_view prompt) {
  kit.show_prompt(prompt);
  // Starts from an empty field of up to 39 characters; an answer of only blanks trims to "", which
  // every caller treats as cancel.
  return std::string(common::trim(kit.edit_text("", kMaxFileName)));
}

// The child the person picks; 0 when none (the error beep for no children, ESC or an empty answer).
long pick_child(RunState& s) {
  ui::ScreenKit& kit = s.kit;
  const PageState& page = s.page;
  const int count = page.child_count();
  if (count == 0) {
    kit.error_beep();
    return 0;
  }
  // With a single child, that child is taken without asking.
  if (count == 1) return page.child_records[0];
  for (;;) {
    kit.show_prompt(" @2568/[ESC]/ Cancel @2502Enter child number: ");
    kit.write("[1-" + std::to_string(count) + "] ");
    // 0 is the default, so ESC or an empty answer leaves; any number outside 1..count beeps and
    // asks again.
    const int n = kit.read_number(0);
    if (n == 0) return 0;
    if (n >= 1 && n <= count) return page.child_records[static_cast<std::size_t>(n - 1)];
    kit.error_beep();
  }
}

void begin_or_terminate(RunState& s, bool begin) {
  ui::ScreenKit& kit = s.kit;
  const PageState& page = s.page;
  const int count = page.child_count();
  std::string prompt = begin ? " Begin " : " Terminate ";
  prompt += "Tree at:  /H/usband   /W/ife";
  if (count > 0) prompt += "   /C/hild";
  // All children is offered only when terminating, and only with more than one child.
  if (!begin && count > 1) prompt += "   /A/ll children";
  kit.show_prompt(prompt + "   /[ESC]/ Cancel");
  const std::string key = kit.wait_key_upper();
  std::vector<long> targets;
  if (key == "H") {
    targets.push_back(page.husband_number);
  } else if (key == "W") {
    targets.push_back(page.wife_number);
  } else if (key == "C") {
    if (const long child = pick_child(s); child != 0) targets.push_back(child);
  } else if (key == "A" && !begin) {
    // Any other key, including "A" while beginning, leaves targets empty, so nothing changes and
    // no beep sounds.
    targets = page.child_records;
  }
  for (long target : targets) {
    // A partner missing from a damaged file has no record to start at or to mark.
    if (!s.db.valid(target)) {
      kit.error_beep();
    } else if (begin) {
      // Begin replaces the start person; terminate toggles, so marking the same person twice
      // removes the mark.
      s.marks.start = target;
    } else {
      s.marks.toggle(target);
    }
  }
}

void save_tree(RunState& s) {
  const std::string name = ask_file_name(s.kit, " Save Tree:  Enter filename for save: ");
  if (name.empty()) return;
  const std::string text = data::format_tree_file(s.marks);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // A name with wildcards names no one file; the new file replaces an old one only once it is complete.
  if (name.find_first_of("*?") != std::string::npos ||
      !common::write_file_atomically(platform::path_for_writing(s.working_folder, name),
                                     std::span<const std::uint8_t>(bytes, text.size()))
           .empty()) {
    tell(s.kit, " File cannot be written.  Press any key to continue ");
  }
}

void load_tree(RunState& s) {
  ui::ScreenKit& kit = s.kit;
  const std::filesystem::path& folder = s.working_folder;
  const std::string name = ask_file_name(kit, " Load Tree:  Enter filename to recall: ");
  if (name.empty()) return;
  const std::string found = platform::first_match(folder, name);
  if (found.empty()) {
    tell(kit, " File not found.  Press any key to continue ");
    return;
  }
  // The name's folder part is kept and its file part is replaced by the match: "sub/t*.tre"
  // matching "tree1.tre" reads folder/sub/tree1.tre.
  const auto bytes = common::read_whole_file((folder / name).parent_path() / found);
  if (!bytes) {
    tell(kit, " File cannot be read.  Press any key to continue ");
    return;
  }
  const long records = s.db.record_count();
  auto tree = data::parse_tree_file(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), records);
  if (!tree) {
    tell(kit, " Not a tree file of this database.  Press any key to continue ");
    return;
  }
  // The marks of a smaller database are completed; those of a larger one are kept as they are.
  if (tree->marks.size() < static_cast<std::size_t>(records))
    tree->marks.resize(static_cast<std::size_t>(records), 'N');
  s.marks = std::move(*tree);
}

}  // namespace

void tree_command(RunState& s) {
  ui::ScreenKit& kit = s.kit;
  kit.show_prompt(" Tree:   /B/egin   /T/erminate   /R/eset   /S/ave   /L/oad");
  const std::string key = kit.wait_key_upper();
  if (key == "B" || key == "T") {
    begin_or_terminate(s, key == "B");
  } else if (key == "R") {
    // Reset gives every record of the database no mark, like the run's start.
    s.marks = data::TreeMarks::none(s.db.record_count());
  } else if (key == "S") {
    save_tree(s);
  } else if (key == "L") {
    load_tree(s);
  } else {
    kit.error_beep();
  }
}

}  // namespace krw::browse

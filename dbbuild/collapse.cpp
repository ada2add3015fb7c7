#include "dbbuild/collapse.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/name_entry.h"
#include "common/types.h"

namespace dbbuild {
namespace {

using common::IndividualRecord;

// How the walk entered a record; also the link that closed a cycle.
enum Kind : int { kStart, kParentToChild, kSpouse, kOtherMarriage, kSibling, kChildToParent };
constexpr std::array<std::string_view, 6> kLinkName = {"",
                                                       "Parent to Child link",
                                                       "Spouse to Spouse link",
                                                       "Other Marriage link",
                                                       "Sibling to Sibling link",
                                                       "Child to Parent link"};

// The links the walk follows, one array each, indexed by record number.
enum Link : std::size_t { kMain, kOther, kNextSibling, kSpouseOf, kFirstChild, kFather, kLinkCount };

constexpr int kNever = std::numeric_limits<int>::max();

enum class RoundEnd { clean, collapsed, failed };

class CollapsePass {
 public:
  CollapsePass(RecordFile& file, std::span<const std::uint8_t> names, Screen& screen, CollapseRestart restart)
      : file_(file),
        names_(names),
        screen_(screen),
        resume_(restart == CollapseRestart::from_last_unchanged_visit),
        next_(file.size() + 1) {
    for (auto& a : links_) a.assign(static_cast<std::size_t>(next_), 0);
    for (int r = 1; r < next_; ++r) {
      const IndividualRecord& rec = file.read(r);
      const auto i = static_cast<std::size_t>(r);
      links_[kMain][i] = rec.main_record;
      links_[kOther][i] = rec.other_marriage;
      links_[kNextSibling][i] = rec.next_sibling;
      links_[kSpouseOf][i] = rec.spouse;
      links_[kFirstChild][i] = rec.first_child;
      links_[kFather][i] = rec.father;
    }
    if (resume_) {
      for (auto& a : first_read_) a.assign(static_cast<std::size_t>(next_), kNever);
    }
  }

  bool run() {
    start_from_record_1();
    for (;;) {
      switch (walk()) {
        case RoundEnd::clean: return true;
        case RoundEnd::failed: return false;
        case RoundEnd::collapsed: start_next_round(); break;
      }
    }
  }

 private:
  // A record on the walk's path; `step` is the next of the five steps to run.
  struct Frame {
    int record;
    int kind;
    int step;
    int visit;
  };
  // Every visit of the round, in order; a visit's number is also the time of the reads that follow it.
  struct Visit {
    int record;
    int kind;
    int parent;
    int parent_step;
    int depth;
  };
  struct LinkWrite {
    Link link;
    int record;
    int old_value;
  };
  struct LinkRead {
    Link link;
    int record;
  };

  int get(Link link, int r) {
    const auto i = static_cast<std::size_t>(r);
    if (resume_ && first_read_[link][i] == kNever) {
      first_read_[link][i] = static_cast<int>(visits_.size()) - 1;
      reads_.push_back({link, r});
    }
    return links_[link][i];
  }

  void set(Link link, int r, int value) {
    auto& cell = links_[link][static_cast<std::size_t>(r)];
    if (resume_) writes_.push_back({link, r, cell});
    cell = value;
  }

  bool visited(int r) const { return visited_[static_cast<std::size_t>(r)] != 0; }

  void visit(int r, int kind) {
    visited_[static_cast<std::size_t>(r)] = 1;
    const Frame& parent = stack_.back();
    visits_.push_back({r, kind, parent.visit, parent.step, static_cast<int>(stack_.size())});
    stack_.push_back({r, kind, 1, static_cast<int>(visits_.size()) - 1});
  }

  void start_from_record_1() {
    visited_.assign(static_cast<std::size_t>(next_) + 1, 0);
    visited_[1] = 1;
    visits_.assign(1, Visit{1, kStart, -1, 0, 0});
    stack_.assign(1, Frame{1, kStart, 1, 0});
  }

  // The walk from record 1, without recursion: each frame runs its steps in order, and a step that
  // visits a record ends there, so a frame resumes at the step after the one that entered its child.
  RoundEnd walk() {
    while (!stack_.empty()) {
      Frame& frame = stack_.back();
      const int r = frame.record;
      const int k = frame.kind;
      switch (frame.step++) {
        case 1:
          if (k != kSpouse && k != kChildToParent) {
            if (const int c = get(kFirstChild, r); c != 0) {
              for (int x = c; x != 0;) {
                if (visited(x)) return split(r, x, kParentToChild);
                const int other = get(kOther, x);
                x = other != 0 ? other : get(kNextSibling, x);
              }
              visit(c, kParentToChild);
            }
          }
          break;
        case 2:
          if (k != kSpouse) {
            if (const int s = get(kSpouseOf, r); s != 0) {
              if (visited(s)) {
                const RoundEnd end = split(r, s, kSpouse);
                set(kSpouseOf, r, s);  // the file keeps the split; the walk keeps the couple
                return end;
              }
              visit(s, kSpouse);
            }
          }
          break;
        case 3:
          for (int x = get(kMain, r); x != 0; x = get(kOther, x)) {
            if (x == r) continue;
            if (!visited(x)) {
              visit(x, kOtherMarriage);
              break;
            }
            if (k == kOtherMarriage) continue;
            // Entered from a child or a spouse, the record at hand is the one reached twice.
            return k == kChildToParent || k == kSpouse ? split(r, x, kOtherMarriage)
                                                       : split(x, r, kOtherMarriage);
          }
          break;
        case 4:
          if (k != kOtherMarriage) {
            if (const int father = get(kFather, r); father != 0) {
              for (int y = get(kFirstChild, get(kSpouseOf, father)); y != 0; y = get(kNextSibling, y)) {
                if (!visited(y)) {
                  visit(y, kSibling);
                  break;
                }
                if (y == r || get(kMain, y) == get(kMain, r) || k == kSibling) continue;
                return split(r, y, kSibling);
              }
            }
          }
          break;
        case 5:
          if (k == kStart || k == kSpouse || k == kChildToParent) {
            if (const int father = get(kFather, r); father != 0) {
              if (visited(father)) {
                const RoundEnd end = split(r, father, kChildToParent);
                set(kFather, r, father);
                return end;
              }
              visit(father, kChildToParent);
            }
          }
          break;
        default: stack_.pop_back(); break;
      }
    }
    return RoundEnd::clean;
  }

  std::string person_name(int r) const {
    const IndividualRecord& rec = file_.read(r);
    return common::name_entry_text(names_, rec.given1, common::HighBit::clear) + " " +
           common::name_entry_text(names_, rec.surname, common::HighBit::clear);
  }

  // Splits record p, reached again through q: a copy at the end of the file takes over p's spouse and
  // children, p keeps its parents and brothers and sisters.
  RoundEnd split(int p, int q, Kind kind) {
    if (previous_ && q == previous_->second && (p == previous_->first || p == next_ - 1)) {
      screen_.line("Unable to remove the previous collapse.  Contact Brevant");
      screen_.line("at the address in your manual to receive assistance with the following");
      screen_.line("information:");
      screen_.line();
      screen_.line("Previous collapse was " + spaced_number(previous_->first) + " and " +
                   spaced_number(previous_->second));
      screen_.line("Collapsed added person " + spaced_number(next_ - 1));
      screen_.line("This collapse is " + spaced_number(p) + " and " + spaced_number(q));
      return RoundEnd::failed;
    }
    previous_ = {p, q};
    if (next_ > common::kMaxRecords) {
      screen_.line(kTooManyRecords);
      return RoundEnd::failed;
    }
    ++collapses_;
    screen_.line("Collapse #" + spaced_number(collapses_) + " between " + right_aligned(p, 5) + " and " +
                 right_aligned(q, 5) + ": " + std::string(kLinkName[kind]));
    screen_.line(person_name(p));

    const int n = next_;
    for (auto& a : links_) a.push_back(0);
    if (resume_) {
      for (auto& a : first_read_) a.push_back(kNever);
    }
    const IndividualRecord split_record = file_.read(p);
    set(kSpouseOf, n, split_record.spouse);
    set(kFirstChild, n, split_record.first_child);
    set(kMain, n, n);

    IndividualRecord& kept = file_.at(p);
    kept.collapse_link = record_field(n);
    kept.spouse = 0;
    kept.first_child = 0;
    set(kSpouseOf, p, 0);
    set(kFirstChild, p, 0);

    IndividualRecord copy = split_record;
    copy.collapse_link = record_field(-p);
    copy.father = 0;
    copy.other_marriage = 0;
    copy.next_sibling = 0;
    copy.main_record = record_field(n);
    file_.write(n, copy);

    if (copy.spouse != 0) {
      file_.at(copy.spouse).spouse = record_field(n);
      set(kSpouseOf, copy.spouse, n);
    }
    if (copy.first_child != 0 && copy.sex == 'M') {
      int c = copy.first_child;
      if (file_.read(c).spouse != 0) c = file_.read(c).main_record;
      while (c != 0) {
        IndividualRecord& child = file_.at(c);
        child.father = record_field(n);
        set(kFather, c, n);
        c = child.other_marriage != 0 ? child.other_marriage : child.next_sibling;
      }
    }
    screen_.line(person_name(q));
    screen_.line();
    ++next_;
    return RoundEnd::collapsed;
  }

  void start_next_round() {
    visited_.resize(static_cast<std::size_t>(next_) + 1, 0);
    if (!resume_) {
      start_from_record_1();
      return;
    }
    // The new round goes as the last one did up to the first read of a link the split changed; a link
    // written more than once counts with the value it had before the first write.
    int resume_at = static_cast<int>(visits_.size()) - 1;
    std::stable_sort(writes_.begin(), writes_.end(), [](const LinkWrite& a, const LinkWrite& b) {
      return a.link != b.link ? a.link < b.link : a.record < b.record;
    });
    for (std::size_t i = 0; i < writes_.size(); ++i) {
      const LinkWrite& w = writes_[i];
      if (i > 0 && writes_[i - 1].link == w.link && writes_[i - 1].record == w.record) continue;
      const auto at = static_cast<std::size_t>(w.record);
      if (links_[w.link][at] != w.old_value) resume_at = std::min(resume_at, first_read_[w.link][at]);
    }
    writes_.clear();
    rewind_to(resume_at);
  }

  bool on_stack(int v) const {
    const auto depth = static_cast<std::size_t>(visits_[static_cast<std::size_t>(v)].depth);
    return depth < stack_.size() && stack_[depth].visit == v;
  }

  // Puts the walk back in the state it had just after entering visit v.
  void rewind_to(int v) {
    for (auto i = static_cast<int>(visits_.size()) - 1; i > v; --i) {
      visited_[static_cast<std::size_t>(visits_[static_cast<std::size_t>(i)].record)] = 0;
    }
    visits_.resize(static_cast<std::size_t>(v) + 1);
    while (!reads_.empty()) {
      const LinkRead& read = reads_.back();
      int& when = first_read_[read.link][static_cast<std::size_t>(read.record)];
      if (when < v) break;
      when = kNever;
      reads_.pop_back();
    }
    // The path to v leaves the present path at the deepest record both share; record 1 is on both.
    std::vector<int> path;
    int u = v;
    while (!on_stack(u)) {
      path.push_back(u);
      u = visits_[static_cast<std::size_t>(u)].parent;
    }
    stack_.resize(static_cast<std::size_t>(visits_[static_cast<std::size_t>(u)].depth) + 1);
    stack_.back().step = path.empty() ? 1 : visits_[static_cast<std::size_t>(path.back())].parent_step;
    for (std::size_t i = path.size(); i-- > 0;) {
      const Visit& e = visits_[static_cast<std::size_t>(path[i])];
      const int step = i == 0 ? 1 : visits_[static_cast<std::size_t>(path[i - 1])].parent_step;
      stack_.push_back({e.record, e.kind, step, path[i]});
    }
  }

  RecordFile& file_;
  std::span<const std::uint8_t> names_;
  Screen& screen_;
  const bool resume_;
  int next_;
  int collapses_ = 0;
  std::optional<std::pair<int, int>> previous_;
  std::array<std::vector<int>, kLinkCount> links_;
  std::vector<std::uint8_t> visited_;
  std::vector<Frame> stack_;
  std::vector<Visit> visits_;
  // For resuming: the visit after which each link was first read this round (kNever: not yet), the
  // reads in that order, and the link writes of the last split.
  std::array<std::vector<int>, kLinkCount> first_read_;
  std::vector<LinkRead> reads_;
  std::vector<LinkWrite> writes_;
};

}  // namespace

bool remove_pedigree_collapses(RecordFile& file, std::span<const std::uint8_t> names, Screen& screen,
                               CollapseRestart restart) {
  return CollapsePass(file, names, screen, restart).run();
}

}  // namespace dbbuild

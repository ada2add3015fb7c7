// dbbuild over intermediate files of every kind: raw bytes, bytes whose links are folded into range, and
// families described compactly and written as gedscan writes them. Damaged files must be refused with a
// message; anything accepted must give a database a reader can walk (every link in range, index ranks a
// permutation), the same whether the collapse walk restarts from record 1 or resumes; and families that
// gedscan could have written from a sound GEDCOM file must give a database that keeps every link rule.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/intermediate_records.h"
#include "common/link_check.h"
#include "dbbuild/conversion.h"
#include "dbbuild/record_builder.h"
#include "platform/plain_console.h"
#include "testing/family_files.h"

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  std::vector<std::uint8_t> take(std::size_t n) {
    std::vector<std::uint8_t> out(n, 0);
    for (auto& b : out) b = next();
    return out;
  }
  std::vector<std::uint8_t> rest() {
    std::vector<std::uint8_t> out(data_ + std::min(at_, size_), data_ + size_);
    at_ = size_;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

std::int16_t fold(std::int16_t value, std::size_t count) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value) % (count + 1));
}

dbbuild::IntermediateFiles record_files(Bytes& in, bool fold_links) {
  const std::size_t people = 1 + in.next() % 48;
  const std::size_t families = in.next() % 48;
  dbbuild::IntermediateFiles files;
  files.people = common::decode_people_file(in.take(people * common::kPersonRecordSize));
  files.marriages = common::decode_marriage_file(in.take(families * common::kMarriageRecordSize));
  files.names = in.rest();
  if (fold_links) {
    for (auto& p : files.people) {
      p.next_sibling = fold(p.next_sibling, people);
      p.child_of = fold(p.child_of, families);
    }
    for (auto& m : files.marriages) {
      m.husband = fold(m.husband, people);
      m.wife = fold(m.wife, people);
      m.first_child = fold(m.first_child, people);
    }
  }
  return files;
}

// Husbands of sex "M", wives of sex "F", each child in one family at most and never its own parent.
dbbuild::IntermediateFiles described_files(Bytes& in) {
  testing_support::FamilyFiles f;
  const int people = 2 + in.next() % 40;
  for (int i = 0; i < people; ++i) {
    f.person("P" + std::to_string(i + 1), "S", (in.next() & 1) != 0 ? 'F' : 'M');
  }
  std::vector<bool> is_child(static_cast<std::size_t>(people) + 1, false);
  const auto sex = [&](int n) { return f.record(n).sex; };
  for (int fam = 0; fam < 40 && !in.empty(); ++fam) {
    int husband = in.next() % (people + 1);
    int wife = in.next() % (people + 1);
    if (husband != 0 && sex(husband) != 'M') husband = 0;
    if (wife != 0 && sex(wife) != 'F') wife = 0;
    if (husband == 0 && wife == 0) continue;
    std::vector<int> children;
    for (int k = in.next() % 6; k > 0; --k) {
      const int c = 1 + in.next() % people;
      if (c == husband || c == wife || is_child[static_cast<std::size_t>(c)]) continue;
      is_child[static_cast<std::size_t>(c)] = true;
      children.push_back(c);
    }
    f.family(husband, wife, children);
  }
  return f.files();
}

struct Outcome {
  std::optional<std::vector<std::uint8_t>> database;
  std::string screen;
};

Outcome convert(const dbbuild::IntermediateFiles& files, dbbuild::CollapseRestart restart) {
  std::ostringstream out;
  platform::TextConsole console(out);
  dbbuild::Screen screen(console);
  Outcome o;
  o.database = dbbuild::build_database(files, screen, restart);
  o.screen = out.str();
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  const int mode = in.next() % 3;
  const dbbuild::IntermediateFiles files = mode == 2 ? described_files(in) : record_files(in, mode == 1);
  if (files.marriages.empty()) return 0;  // refused before building: "File MARRIAGE.KRW not found."
  if (const std::string damage = dbbuild::find_damage(files); !damage.empty()) {
    if (mode == 2) fail("files as gedscan writes them called damaged", damage);
    return 0;
  }
  const Outcome resumed = convert(files, dbbuild::CollapseRestart::from_last_unchanged_visit);
  const Outcome restarted = convert(files, dbbuild::CollapseRestart::from_record_1);
  if (resumed.screen != restarted.screen || resumed.database != restarted.database) {
    fail("resuming the collapse walk differs from restarting it",
         resumed.screen + "\n----\n" + restarted.screen);
  }
  // The count shown before building is the number of records the families add.
  if (const auto built = dbbuild::build_records(files);
      built &&
      built->next - 1 - static_cast<int>(files.people.size()) != dbbuild::count_added_records(files)) {
    fail("the count of added records differs from the records added", resumed.screen);
  }
  if (!resumed.database) {
    if (resumed.screen.find("Unable to") == std::string::npos) {
      fail("refused without a message", resumed.screen);
    }
    return 0;
  }
  const auto problems = mode == 2
                            ? common::link_problems(*resumed.database, static_cast<int>(files.people.size()))
                            : common::range_problems(*resumed.database);
  if (!problems.empty()) fail("the database breaks its link rules", problems.front() + "\n" + resumed.screen);
  return 0;
}

/*
 * Gives each database record its index rank. write_index_ranks builds one key per record from its
 * names and birth year. index_order inserts the record numbers one at a time into SortedIndex, and
 * each record's final position becomes its rank. SortedIndex keeps a 1-based list and the start
 * position of each of 27 buckets (A to Z, then everything else), so each insert searches only
 * within its key's bucket. The placed callback drives the progress counter.
 */
#include "dbbuild/name_index.h"

#include <array>

#include "common/name_entry.h"
#include "common/text_case.h"
#include "common/types.h"

namespace dbbuild {
namespace {

constexpr int kBuckets = 27;

// The sorted list with the start of each bucket's run (0 while a bucket is empty). Positions are 1-based.
class SortedIndex {
 public:
  explicit SortedIndex(const std::vector<std::string>& keys) : keys_(keys) { order_.reserve(keys.size()); }

  void insert(int record) {
    const std::string& key = keys_[static_cast<std::size_t>(record - 1)];
    const int bucket = index_bucket(key);
    const int pos = position_for(key, bucket);
    order_.insert(order_.begin() + (pos - 1), record);
    // Inserting at pos moves every later non-empty bucket's run one place to the right; empty
    // buckets stay 0.
    for (int b = bucket + 1; b <= kBuckets; ++b) {
      if (start_[static_cast<std::size_t>(b)] != 0) ++start_[static_cast<std::size_t>(b)];
    }
  }

  std::vector<int> take() { return std::move(order_); }

 private:
  int count() const { return static_cast<int>(order_.size()); }
  const std::string& key_at(int pos) const {
    return keys_[static_cast<std::size_t>(order_[static_cast<std::size_t>(pos - 1)] - 1)];
  }
  int start(int bucket) const { return start_[static_cast<std::size_t>(bucket)]; }

  // The start of the first non-empty bucket after `bucket`, or 0.
  int next_start(int bucket) const {
    for (int b = bucket + 1; b <= kBuckets; ++b) {
      if (start(b) != 0) return start(b);
    }
    return 0;
  }

  // Keys outside the letters sort after "Z" although their bytes may be smaller; a search in a letter
  // bucket must not run into them.
  bool in_last_bucket(int bucket, int pos) const {
    return bucket < kBuckets && start(kBuckets) != 0 && pos >= start(kBuckets);
  }

  int position_for(const std::string& key, int bucket) {
    if (count() == 0) {
      start_[static_cast<std::size_t>(bucket)] = 1;
      return 1;
    }
    // The first key in a bucket goes where the next non-empty bucket begins, or at the end. For
    // example, a first C key, with B starting at 1 and D at 4, goes to 4, and D then moves to 5.
    if (start(bucket) == 0) {
      const int later = next_start(bucket);
      const int pos = later != 0 ? later : count() + 1;
      start_[static_cast<std::size_t>(bucket)] = pos;
      return pos;
    }
    int lo = start(bucket);
    int hi = next_start(bucket);
    // With no later bucket, the search range runs to the last position.
    if (hi == 0) hi = count();
    // When the key is not greater than the key at mid, hi moves below mid; when it is not smaller,
    // lo moves past mid. An equal key therefore moves both. The loop stops once hi - 1 <= lo, and
    // the checks below place the key by comparing it with key_at(lo) and key_at(lo + 1).
    while (hi - 1 > lo) {
      const int mid = (lo + hi) / 2;
      const std::string& at_mid = key_at(mid);
      if (key <= at_mid) hi = mid - 1;
      if (key >= at_mid) lo = mid + 1;
    }
    // A key below key_at(lo), or a letter key meeting the last bucket's run, goes at lo; otherwise
    // it goes after lo.
    if (key < key_at(lo) || in_last_bucket(bucket, lo)) return lo;
    if (count() > lo) return key < key_at(lo + 1) || in_last_bucket(bucket, lo + 1) ? lo + 1 : lo + 2;
    return count() + 1;
  }

  const std::vector<std::string>& keys_;
  std::vector<int> order_;
  std::array<int, kBuckets + 1> start_{};
};

}  // namespace

std::string index_key(const common::IndividualRecord& record, std::span<const std::uint8_t> names) {
  const auto text = [&](common::NameNumber k) {
    return common::name_entry_text(names, k, common::HighBit::clear);
  };
  // A missing surname or given name becomes ZZZ, which places such records late among the letter
  // keys.
  const auto or_zzz = [](const std::string& t) { return t.empty() ? std::string("ZZZ") : t; };
  std::string key = or_zzz(text(record.surname)) + " " + or_zzz(text(record.given1));
  if (const std::string given2 = text(record.given2); !given2.empty()) key += " " + given2;
  if (const std::string title = text(record.title); !title.empty()) key += "  " + title;
  const int year = common::date_year(record.birth.date);
  // Years of 1000 or below count as no year. For example, SMITH JOHN born in 1850 gives SMITH
  // JOHN1850.
  return common::to_upper_ascii(key) + std::to_string(year > 1000 ? year : 0);
}

int index_bucket(const std::string& key) {
  const char first = key.empty() ? '\0' : key.front();
  // For example, M gives 13, while a key starting with a digit, a lower-case letter or nothing
  // gives 27.
  return first >= 'A' && first <= 'Z' ? first - 'A' + 1 : kBuckets;
}

std::vector<int> index_order(const std::vector<std::string>& keys, const std::function<void(int)>& placed) {
  SortedIndex index(keys);
  for (int r = 1; r <= static_cast<int>(keys.size()); ++r) {
    // The counter is told each record number before that record is inserted.
    placed(r);
    index.insert(r);
  }
  return index.take();
}

void write_index_ranks(RecordFile& file, std::span<const std::uint8_t> names, Screen& screen) {
  // The keys are made once, so that no comparison reads NAMES.KRW again.
  std::vector<std::string> keys;
  // keys[r - 1] holds record r's key, as index_order expects.
  keys.reserve(static_cast<std::size_t>(file.size()));
  for (int r = 1; r <= file.size(); ++r) keys.push_back(index_key(file.read(r), names));
  screen.line("Preparing index, please wait");
  screen.line();
  screen.open_counter_line("Processing record: ", " of " + spaced_number(file.size()));
  const std::vector<int> order = index_order(keys, [&](int r) { screen.set_counter(r); });
  for (std::size_t pos = 0; pos < order.size(); ++pos) {
    // order[pos] is a record number, so the record at 0-based position pos gets rank pos + 1.
    file.at(order[pos]).index_rank = static_cast<std::int16_t>(pos + 1);
  }
}

}  // namespace dbbuild

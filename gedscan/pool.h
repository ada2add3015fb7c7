#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// Record trees and their text come from a pool and are released all at once when the pool is reset, so
// reading a large file does not grow the memory used.
namespace gedscan {

class Pool {
 public:
  static constexpr std::size_t kBlockSize = 2500;

  explicit Pool(std::size_t block_size = kBlockSize);
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // `size` bytes from the last block when it has room, else from a new block of max(size, block size).
  // Earlier blocks are not searched, so that a record of many lines costs no more per line than a short one.
  void* allocate(std::size_t size);

  template <class T, class... Args>
  T* make(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "pool objects are never destroyed one by one");
    return new (allocate(sizeof(T))) T(std::forward<Args>(args)...);
  }

  // Releases every block but the first and empties that one.
  void reset();

  std::size_t block_count() const;

 private:
  struct Block {
    Block* next;
    std::byte* start;
    std::byte* fill;
    std::byte* end;
  };

  static Block* new_block(std::size_t size);
  // A damaged block means memory was overwritten: stop before anything worse is written.
  static void check(const Block* b);

  std::size_t block_size_;
  Block* first_;
  Block* last_;
};

}  // namespace gedscan

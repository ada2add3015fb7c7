/*
 * A bump allocator over a chain of malloc'd blocks, each starting with a header of four pointers
 * padded to the alignment. Allocation only moves the fill pointer of the last block. reset frees
 * every block but the first, which is kept and zeroed, and check stops the program when a header
 * no longer agrees with its own address.
 */
#include "gedscan/pool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gedscan {
namespace {

// Every allocation keeps this alignment so that nodes and their pointers can live in any block.
constexpr std::size_t kAlignment = alignof(std::max_align_t);
// With 8-byte pointers and 16-byte alignment, the 32-byte header stays 32, so each block's data
// starts aligned.
constexpr std::size_t kHeaderSize = (sizeof(void*) * 4 + kAlignment - 1) / kAlignment * kAlignment;

std::size_t round_up(std::size_t n) { return (n + kAlignment - 1) / kAlignment * kAlignment; }

}  // namespace

Pool::Block* Pool::new_block(std::size_t size) {
  auto* raw = static_cast<std::byte*>(std::malloc(kHeaderSize + size));
  if (raw == nullptr) throw std::bad_alloc();
  auto* block = reinterpret_cast<Block*>(raw);
  block->next = nullptr;
  block->start = raw + kHeaderSize;
  block->fill = block->start;
  block->end = block->start + size;
  return block;
}

Pool::Pool(std::size_t block_size)
    : block_size_(round_up(block_size)), first_(new_block(block_size_)), last_(first_) {}

Pool::~Pool() {
  Block* b = first_;
  while (b != nullptr) {
    Block* next = b->next;
    std::free(b);
    b = next;
  }
}

void Pool::check(const Block* b) {
  const auto* header = reinterpret_cast<const std::byte*>(b);
  if (b->start != header + kHeaderSize || b->fill < b->start || b->fill > b->end || b->start >= b->end) {
    std::fputs("Memory Violation!  Exiting\n", stderr);
    std::exit(1);
  }
}

void* Pool::allocate(std::size_t size) {
  check(last_);
  // A zero-byte request still takes one alignment unit, so no two allocations share an address.
  const std::size_t need = round_up(size == 0 ? 1 : size);
  if (static_cast<std::size_t>(last_->end - last_->fill) < need) {
    // Room left in the old block is abandoned. A request larger than the block size gets a block
    // of exactly its rounded size: 3000 bytes gives 3008 with 16-byte alignment.
    Block* b = new_block(need > block_size_ ? need : block_size_);
    last_->next = b;
    last_ = b;
  }
  void* p = last_->fill;
  last_->fill += need;
  return p;
}

void Pool::reset() {
  for (const Block* b = first_; b != nullptr; b = b->next) check(b);
  Block* b = first_->next;
  while (b != nullptr) {
    Block* next = b->next;
    std::free(b);
    b = next;
  }
  first_->next = nullptr;
  std::memset(first_->start, 0, static_cast<std::size_t>(first_->end - first_->start));
  first_->fill = first_->start;
  last_ = first_;
}

std::size_t Pool::block_count() const {
  std::size_t n = 0;
  for (const Block* b = first_; b != nullptr; b = b->next) ++n;
  return n;
}

}  // namespace gedscan

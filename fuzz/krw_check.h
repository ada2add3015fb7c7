#pragma once

#include <cstdlib>

namespace krw_fuzz {

// A broken invariant ends the run, so that the fuzzer keeps the input that broke it.
inline void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace krw_fuzz

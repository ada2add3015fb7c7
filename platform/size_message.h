#pragma once

#include <string>
#include <vector>

namespace platform {

// What a terminal too small for the 80 x 25 screen shows instead: its size, what it must be, and the way
// out (Q or ESC), in lines of at most `columns` characters and no more than `rows` of them, so that it
// fits in a terminal of any size. Words are kept whole where the width allows.
std::vector<std::string> too_small_message(int columns, int rows);

}  // namespace platform

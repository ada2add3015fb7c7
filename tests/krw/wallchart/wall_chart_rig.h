#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/file_system.h"
#include "krw/wallchart/wall_chart.h"
#include "tests/krw/run_rig.h"

namespace krw::testing {

// Records 1 to 10 of a family of three generations: the couple 1 and 2 with the children 3, 4 and 5; 3
// married to 6 with the children 8 and 9, 4 married to 7 with the child 10.
inline void describe_three_generations(testing_support::FamilyBuilder& family) {
  const char* names[] = {"Adam /Abel/", "Beth /Birch/", "Carl /Abel/", "Dirk /Abel/", "Emma /Abel/",
                         "Fay /Fern/",  "Gwen /Gale/",  "Hugo /Abel/", "Ida /Abel/",  "Jon /Abel/"};
  const char sexes[] = "MFMMFFFMFM";
  for (int i = 0; i < 10; ++i) family.person(names[i], sexes[i]);
  family.marry(1, 2, {}, {3, 4, 5});
  family.marry(3, 6, {}, {8, 9});
  family.marry(4, 7, {}, {10});
}

// The wall chart of a run on a memory console: the keys of a test in, the screens, beeps and files out.
struct WallChartRig : BrowserRig {
  // The run, opened on the family described so far when it is first asked for.
  browse::RunState& state() {
    if (!run) open();
    return *run;
  }
  // Runs the wall chart on the keys; every key must be taken.
  void wall_chart(std::string_view keys, common::FileSystem& files = common::real_file_system()) {
    console.type(keys);
    wallchart::run_wall_chart(state(), files);
    EXPECT_EQ(console.keys_left(), 0u);
  }
  const platform::Screen& at_key(std::size_t i) const { return console.screens_at_keys().at(i); }
  std::size_t keys_taken() const { return console.screens_at_keys().size(); }
};

}  // namespace krw::testing

#pragma once

#include <gtest/gtest.h>

#include "krw/wallchart/layout/family_links.h"
#include "krw/wallchart/layout/layout_options.h"

namespace krw::wallchart::testing {

// Lays the chart out with the plain layout and the fast one and compares the positions, the collisions
// and the line file. Fails when they differ, or when the plain layout could not finish and `must_finish`.
::testing::AssertionResult same_layouts(const FamilyLinks& links, int start, const LayoutOptions& options,
                                        bool must_finish = true);

}  // namespace krw::wallchart::testing

// Golden images: a picture compared with tests/data/golden/NAME.png within a tolerance.
//
//   EXPECT_TRUE(test::MatchesGolden(img, "scene_small"));
//
// On a mismatch the actual, expected and diff images go to <build>/test-output/ and the failure
// message says where. A missing golden fails; run with GAME_UPDATE_GOLDEN=1 to write it (never
// in CI), then look at the new file before committing it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "runtime/surface.h"

namespace test {

/// Whether actual matches the golden NAME: at most max_bad_fraction of the pixels may differ by
/// more than tolerance_per_channel in any channel (alpha included).
::testing::AssertionResult MatchesGolden(const rt::Image& actual, const std::string& name,
                                         int tolerance_per_channel = 2,
                                         double max_bad_fraction = 0.0);

}  // namespace test

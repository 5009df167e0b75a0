#pragma once

#include "support/Harness.h"
#include "support/ScreenChecks.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace test {

// One find of a walkthrough: the findable's name and the gestures that find it.
using FindSteps = std::vector<std::pair<const char*, std::function<void()>>>;

// Plays the finds in their order: after each, the stored mask holds exactly the finds so far;
// before the next one, the found effect is over and the screen passes its checks.
inline void findInTurn(GameHarness& h, const FindSteps& steps, const std::function<int()>& foundMask,
                       const ScreenCheckOptions& screen) {
    int mask = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(std::string("finding the ") + steps[i].first);
        steps[i].second();
        mask |= 1 << i;
        EXPECT_EQ(foundMask(), mask);
        if (i + 1 < steps.size()) {
            h.runFor(2.5f);
            EXPECT_SCREEN_OK(h, screen);
        }
    }
}

} // namespace test

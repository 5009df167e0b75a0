#include "locations/part3/going_home/GoingHomeScene.h"
#include "support/GoingHomeSteps.h"

#include <gtest/gtest.h>

namespace {

using game::LocName;

class GoingHomeTest : public test::GoingHomeSteps {};

TEST_F(GoingHomeTest, WalkthroughFromTheMapThroughThePortal) {
    playThrough(LocName::GoingHome, test::Visit::first, goingHomeFinds(), [&] { goingHome(); });
}

TEST_F(GoingHomeTest, ReplayedFromTheMapToTheMapAgain) {
    playThrough(LocName::GoingHome, test::Visit::replay, goingHomeFinds(), [&] { goingHome(); });
}

} // namespace

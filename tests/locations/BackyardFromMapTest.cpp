#include "core/progress/DataManager.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "support/LocationFixture.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/map/MapMenu.h"

namespace {

class BackyardFromMapTest : public test::LocationFixture {};

// With the police room done the player clicks the Backyard on the default map, finds the egg by
// gestures, leaves with the bar's back button and is on the map again.
TEST_F(BackyardFromMapTest, ClickOnTheMapPlaysTheBackyardAndTheBackButtonReturns) {
    plat::Log::clearRecent();
    open(game::LocName::Backyard);
    EXPECT_FALSE(maps->gameObject().activeSelf()); // the map screen hides once the location is ready
    startPlay();
    play.tap("WheatBag");
    waitUntilShown("Egg");
    play.tap("Egg");
    EXPECT_EQ(storedMask(), 1);

    h.runFor(kFoundEffect);
    play.click(bar->backButton->gameObject());
    ASSERT_TRUE(play.runUntil([&] { return !locationRuns() && maps->gameObject().activeSelf(); }, 15.0f));
    EXPECT_FALSE(game::DataManager::IsLocationCompleted(game::LocName::Backyard));
    // The map and the location were each released once, by the store that made them.
    EXPECT_FALSE(plat::Log::contains("already being destroyed"));
}

} // namespace

#include "core/DataManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/PlayerPrefs.h"
#include "locations/part1/backyard/LocBackyard.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "ui/map/MapMenu.h"

#include <gtest/gtest.h>

namespace {

// The main scene as the game boots it, with the police room done: the player clicks the Backyard
// on the default map, finds the egg by gestures, leaves with the back button and is on the map again.
TEST(BackyardFromMapTest, ClickOnTheMapPlaysTheBackyardAndTheBackButtonReturns) {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    const test::OpenedLocation opened = test::bootMainSceneIntoBackyard(h);
    game::MapMenu* menu = opened.menu;
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(dynamic_cast<game::LocBackyard*>(opened.location), nullptr);
    game::GameManager* gm = game::GameManager::shared();
    ASSERT_NE(gm, nullptr);

    test::ContentDriver play(h);
    h.runFor(0.2f);
    EXPECT_FALSE(menu->gameObject().activeSelf()); // the map screen hides once the location is ready
    ASSERT_TRUE(play.closeSpeech());               // the opening monologue
    play.tap("WheatBag");
    ASSERT_TRUE(play.runUntil([&] { return e.findObject("Egg") != nullptr; }));
    play.tap("Egg");
    EXPECT_EQ(game::PlayerPrefs::GetInt("location_state_Backyard"), 1);

    plat::Handle<plat::GameObject> root(gm->game()->location()->gameObject());
    gm->backButtonClicked();
    ASSERT_TRUE(h.runUntil([&] { return !root && menu->gameObject().activeSelf(); }, 900));
    EXPECT_FALSE(game::DataManager::IsLocationCompleted(game::LocName::Backyard));
}

} // namespace

#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/run/Game.h"
#include "locations/LocationCatalogue.h"
#include "locations/part1/backyard/LocBackyard.h"
#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "ui/map/Map.h"
#include "ui/map/MapIcon.h"
#include "ui/map/MapMenu.h"

#include <gtest/gtest.h>

namespace {

// The main scene as the game boots it, with the police room done: the player clicks the Backyard
// on the default map, finds the egg by gestures, leaves with the back button and is on the map again.
TEST(BackyardFromMapTest, ClickOnTheMapPlaysTheBackyardAndTheBackButtonReturns) {
    plat::Log::clearRecent();
    test::GameHarness h;
    plat::Engine& e = h.engine();
    game::registerLocationCatalogue(e);
    game::DataManager::SaveLocationCompleted(game::LocName::PoliceRoom, true);
    game::MapMenu* menu = test::bootMainSceneToMap(h);
    ASSERT_NE(menu, nullptr);
    game::MapIcon* backyard = nullptr;
    for (auto& icon : menu->currentOpenedMap->icons) {
        if (icon && icon->locName == game::LocName::Backyard) {
            backyard = icon.get();
        }
    }
    ASSERT_NE(backyard, nullptr);
    auto& input = e.system<plat::PointerInput>();
    const glm::vec2 at = plat::RectTransform::of(backyard->gameObject()).screenRect().center();
    input.pointerPressed(at);
    h.step();
    input.pointerReleased(at);
    h.step();

    game::GameManager* gm = game::GameManager::shared();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(h.runUntil(
        [&] { return gm->game() && dynamic_cast<game::LocBackyard*>(gm->game()->location()) != nullptr; },
        900));

    test::ContentDriver play(h);
    ASSERT_TRUE(play.runUntil([&] { return gm->game()->location()->gameObject().activeSelf(); }, 2.0f));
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
    // The map and the location were each released once, by the store that made them.
    EXPECT_FALSE(plat::Log::contains("already being destroyed"));
}

} // namespace

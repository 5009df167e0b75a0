#include "core/progress/ResourceManager.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "locations/part2/power_plant/ItemLast_PowerPlant.h"
#include "locations/part2/power_plant/ItemPuzzle_15.h"
#include "locations/part2/power_plant/LocPowerPlant.h"
#include "locations/part2/power_plant/MeterControl.h"
#include "locations/part2/power_plant/PowerPlantScene.h"
#include "locations/part2/power_plant/Puzzle_15_Logic.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/PowerPlantSteps.h"
#include "ui/narrative/NarrativeCloud.h"

namespace {

using game::ItemPuzzle_15;
using game::LocName;
using game::Puzzle_15_Logic;
using game::SwipeDirection;

// The power plant as the player reaches it: opened from the part-2 map, in the dark.
class PowerPlantVisitTest : public test::PowerPlantSteps {
protected:
    test::FindSteps everything(bool bySkips) { return powerPlantFinds(bySkips); }
    void everyPuzzleSkippable() {
        game::ResourceManager::shared().setSkipsCount(3);
        game::ResourceManager::shared().SaveSkips();
    }
};

TEST_F(PowerPlantVisitTest, WalkthroughMendsTheLightSolvesTheTilesAndThePanelAndTakesSimonsCode) {
    open(LocName::PowerPlant);
    startPlay();
    mendTheCable(false);
    findInTurn(everything(false));
    takeSimonsCode();
    endsOnTheMap();
}

// A replay is dark again; this time the light, the tiles and the panel are skipped.
TEST_F(PowerPlantVisitTest, AReplayIsDarkAgainAndEveryPuzzleCanBeSkipped) {
    open(LocName::PowerPlant, test::Visit::replay, [&] { everyPuzzleSkippable(); });
    startPlay();
    mendTheCable(true);
    findInTurn(everything(true));
    takeSimonsCode();
    endsOnTheMap();
}

// The plant's edge cases, reaching into the running location.
class PowerPlantTest : public PowerPlantVisitTest {
protected:
    ItemPuzzle_15& tiles() { return item<ItemPuzzle_15>("Puzzle"); }
    game::ItemLast_PowerPlant& computer() { return item<game::ItemLast_PowerPlant>("Computer"); }
};

// Once the code is taken the lock is over: the buttons take no more touches, the screen does not
// open again and the talk comes once.
TEST_F(PowerPlantTest, TheCodeIsTakenOnceAndASecondEntryIsIgnored) {
    open(LocName::PowerPlant);
    startPlay();
    mendTheCable(false);
    findInTurn(everything(false));
    typeTheCode();
    EXPECT_TRUE(computer().isCodeAccepted());
    for (const auto& btn : computer().safeBtns) {
        EXPECT_FALSE(touchable(btn->gameObject().name()));
    }
    EXPECT_FALSE(shown("CompOpener"));
    computer().compOpen(); // a late open from a stale touch
    EXPECT_FALSE(shown("CompCloser"));
    const int before = item<game::ItemSafeNumBtn>("CodeBtn0").CurrentNumber();
    play.pointer().tapObject("CodeBtn0");
    h.runFor(0.5f);
    EXPECT_EQ(item<game::ItemSafeNumBtn>("CodeBtn0").CurrentNumber(), before);
    EXPECT_EQ(talkToTheEnd("SimonCloud").other, 2); // his two lines, once
    endsOnTheMap();
}

// A skip or a restart while a tile slides stops the slide where it is owed: the board and the
// tiles agree, the finish comes once, and a closed and reopened radar takes swipes again.
TEST_F(PowerPlantTest, SkipOrRestartDuringASlideEndsTheSlideAndReopeningTakesSwipes) {
    open(LocName::PowerPlant, test::Visit::first, [&] { everyPuzzleSkippable(); });
    startPlay();
    mendTheCable(false);
    openRadar();
    auto& p = tiles();
    int finishes = 0;
    p.gameFinishedCallback.add([&] { ++finishes; });
    const auto tilesAgree = [&] {
        for (int cell = 0; cell < Puzzle_15_Logic::B_SIZE; ++cell) {
            const int value = p.logic()->at(cell);
            plat::GameObject* tile = p.tileAt(cell);
            if ((value < 0) != (tile == nullptr)) {
                return false;
            }
            if (tile && glm::length(glm::vec2(tile->transform().localPosition() - p.getPos(cell))) > 1e-3f) {
                return false;
            }
        }
        return true;
    };
    const auto slideOnce = [&] {
        for (SwipeDirection d : {SwipeDirection::up, SwipeDirection::down}) {
            const glm::vec2 from = play.pointer().centreOf("Puzzle");
            play.pointer().drag(from, from + glm::vec2(0.0f, d == SwipeDirection::up ? 1.0f : -1.0f),
                                test::ContentDriver::kSwipeFrames);
            if (p.isMoving()) {
                return;
            }
        }
    };

    // Restart in the middle of a slide: back to the shuffle, nothing sliding.
    const auto shuffled = p.logic()->board();
    slideOnce();
    ASSERT_TRUE(p.isMoving());
    play.tap("MiniGameRestartButton");
    EXPECT_FALSE(p.isMoving());
    EXPECT_EQ(p.logic()->board(), shuffled);
    h.runFor(0.5f);
    EXPECT_TRUE(tilesAgree());

    // Closed from outside and opened again: swipes are taken.
    play.click(play.pointer().toScreen({-6.0f, 1.5f})); // the dark beside the radar
    ASSERT_TRUE(play.runUntil([&] { return shown("ScreenClicker"); }, 2.0f));
    play.tap("ScreenClicker");
    ASSERT_TRUE(play.runUntil([&] { return p.isOpened(); }, 2.0f));
    slideOnce();
    EXPECT_TRUE(p.isMoving());
    EXPECT_NE(p.logic()->board(), shuffled);

    // Skip in the middle of the next slide: solved at once, the finish once.
    h.runFor(0.5f);
    slideOnce();
    ASSERT_TRUE(p.isMoving());
    play.tap("MiniGameSkipButton");
    EXPECT_FALSE(p.isMoving());
    EXPECT_TRUE(p.logic()->isSolved());
    h.runFor(0.5f);
    // Every tile on its own cell, none left where the killed slide was taking it.
    for (int cell = 0; cell + 1 < Puzzle_15_Logic::B_SIZE; ++cell) {
        plat::GameObject* tile = p.tileAt(cell);
        ASSERT_NE(tile, nullptr) << cell;
        EXPECT_EQ(tile->name(), "Tile" + std::to_string(cell));
        EXPECT_LT(glm::length(glm::vec2(tile->transform().localPosition() - p.getPos(cell))), 1e-3f) << cell;
    }
    EXPECT_EQ(p.tileAt(Puzzle_15_Logic::B_SIZE - 1), nullptr);
    h.runFor(3.0f);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(shown("MapCollect"));
}

} // namespace

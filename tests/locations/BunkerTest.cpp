#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/part2/bunker/ArtifactControl.h"
#include "locations/part2/bunker/BunkerLamp.h"
#include "locations/part2/bunker/GameKeysBunker.h"
#include "locations/part2/bunker/ItemLastBunker.h"
#include "locations/part2/bunker/LocBunker.h"
#include "locations/part2/bunker/SafeBunker.h"
#include "locations/part2/bunker/SherifAnimationController.h"
#include "locations/part2/bunker/TangramGame.h"
#include "locations/part2/bunker/TanShape.h"
#include "platform/physics/Collider2D.h"
#include "support/BunkerSteps.h"
#include "support/SpeechDriver.h"
#include "ui/menus/BackKey.h"
#include "ui/narrative/NarrativeCloud.h"

namespace {

using game::SwipeDirection;

// The bunker as the player reaches it: the story done up to the laboratory, opened from the map;
// the stored code items choose the visit.
class BunkerVisitTest : public test::BunkerSteps {
protected:
    test::FindSteps everything() { return bunkerFinds(); }
};

TEST_F(BunkerVisitTest, FirstVisitFindsEverythingByGesturesAndEndsWithoutTheClueStartingTheHunt) {
    open(game::LocName::Bunker);
    startPlay();
    findInTurn(everything());
    playTheTapeToTheHunt();
    endsOnTheMap(false);
    EXPECT_EQ(storedMask(), 255);
    EXPECT_EQ(game::PlayerPrefs::GetInt("code_item_in_progress"), 1);
    EXPECT_EQ(maps->mapType, game::MapType::MapCodeItem);
}

TEST_F(BunkerVisitTest, SecondVisitSolvesTheKeyPanelPlaysThePortalSceneAndEndsWithTheClue) {
    open(game::LocName::Bunker, test::Visit::second);
    startPlay({"KeysPanel"}); // the camera has zoomed onto the panel: the view is the panel's
    solveThePanelAndGoThroughThePortal();
    endsOnTheMap();
    EXPECT_EQ(maps->mapType, game::MapType::MapDefault);
}

TEST_F(BunkerVisitTest, TheCompletedBunkerIsPlayedAgainThroughThePortal) {
    open(game::LocName::Bunker, test::Visit::replay);
    startPlay({"KeysPanel"});
    solveThePanelAndGoThroughThePortal();
    endsOnTheMap();
}

// A visit opened and started; its tests reach into the bunker.
class BunkerTest : public BunkerVisitTest {
protected:
    plat::Handle<game::LocBunker> loc;
    test::SeenAs seen;

    void openVisit(test::Visit visit) {
        open(game::LocName::Bunker, visit);
        loc = location<game::LocBunker>();
        ASSERT_TRUE(loc);
        seen = play.screen().seenAs;
        if (visit == test::Visit::first) {
            startPlay();
        } else {
            startPlay({"KeysPanel"});
        }
    }
    plat::Transform& node(const std::string& name) { return test::nodeNamed(loc->gameObject(), name); }
    game::TangramGame& tangram() { return item<game::TangramGame>("Tangram"); }
    game::GameKeysBunker& keys() { return item<game::GameKeysBunker>("KeysPanel"); }
    void enterCode() {
        const auto& code = item<game::ArtifactControl>("ArtifactControl").code;
        std::string digits;
        for (int d : code) {
            digits += std::to_string(d);
        }
        BunkerVisitTest::enterCode(digits);
    }
};

// Every flip locks all keys until the base is back; flipping a key back restores the state.
TEST_F(BunkerTest, TheKeyPanelTakesOneFlipAtATime) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, float>> taps; // key, seconds after the tap
        int state;
    };
    const std::vector<Case> cases{
        {"a key during the slide is ignored", {{"Key0", 0.5f}, {"Key1", 2.5f}}, 1},
        {"a key after the cycle flips", {{"Key0", 2.9f}, {"Key1", 2.9f}}, 3},
        {"a key flipped back", {{"Key4", 2.9f}, {"Key4", 2.9f}}, 0},
        {"a key during the lamps' pause is ignored", {{"Key1", 1.8f}, {"Key0", 1.2f}}, 2},
    };
    openVisit(test::Visit::second);
    auto& panel = keys();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel.startGame();
        for (const auto& lamp : panel.lamps) {
            EXPECT_FALSE(lamp->isOn()); // all dark at the start, even the matching ones
        }
        for (const auto& [key, wait] : c.taps) {
            play.tap(key);
            h.runFor(wait);
        }
        EXPECT_EQ(panel.curState(), c.state);
        h.runFor(3.0f);
    }
}

TEST_F(BunkerTest, TangramSlotsTakeOnePieceAndOnlyTrueOnesCount) {
    openVisit(test::Visit::first);
    // The board opens only from the last page.
    EXPECT_FALSE(node("BoardClicker").gameObject().activeSelf());
    play.swipe("MapSwiper", SwipeDirection::left);
    EXPECT_FALSE(node("BoardClicker").gameObject().activeSelf());
    play.swipe("MapSwiper", SwipeDirection::left);
    EXPECT_FALSE(node("MapSwiper").gameObject().activeSelf());
    play.tap("BoardClicker");
    h.runFor(0.1f);
    scopeScreenTo({"Tangram"});
    auto& game = tangram();
    ASSERT_TRUE(game.gameObject().activeSelf());
    test::ScreenCheckOptions screen;
    screen.seenAs = seen;
    screen.scope = {&game.gameObject()}; // the board covers the bunker and takes its touches
    EXPECT_SCREEN_OK(h, screen);
    // A tap on the board where the basket lies under it does not reach the basket.
    play.pointer().tap(glm::vec2(node("Basket").position()));
    h.runFor(1.1f);
    EXPECT_FALSE(node("Snake").gameObject().activeSelf());
    auto& piece0 = item<game::TanShape>("Piece0");
    auto& decoy0 = item<game::TanShape>("Decoy0");

    // A decoy in the slot blocks its true piece and sets no bit.
    dragTo("Decoy0", "Slot0");
    EXPECT_TRUE(decoy0.isPlacedToTarget());
    EXPECT_EQ(game.logic().state(), 0);
    EXPECT_TRUE(game.logic().isBusy(0));
    dragTo("Piece0", "Slot0");
    h.runFor(0.5f);
    EXPECT_FALSE(piece0.isPlacedToTarget());
    EXPECT_EQ(game.logic().state(), 0);
    // Lifted out, the decoy frees the slot.
    dragTo("Decoy0", "Outline2");
    h.runFor(0.5f);
    EXPECT_FALSE(game.logic().isBusy(0));
    dragTo("Piece0", "Slot0");
    EXPECT_EQ(game.logic().state(), 1);

    // Touching a placed true piece frees its slot at once; dropped back it counts again.
    play.pointer().pressObject("Piece0");
    h.step();
    EXPECT_EQ(game.logic().state(), 0);
    EXPECT_FALSE(game.logic().isBusy(0));
    play.pointer().release();
    h.step();
    EXPECT_EQ(game.logic().state(), 1);
    EXPECT_TRUE(game.logic().isBusy(0));
}

// The figure completes once: the last piece, still free during the reveal, lifted and placed
// again changes nothing; then the picture is found and the board closes.
TEST_F(BunkerTest, TangramFinishesOnceAndItsPictureIsFound) {
    openVisit(test::Visit::first);
    openTangram();
    auto& game = tangram();
    int finishes = 0;
    game.onGameFinished.add([&] { ++finishes; });
    placeTruePieces();
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(game.isFinished());
    EXPECT_FALSE(item<game::TanShape>("Piece0").attachedCollider()->enabled());
    auto& last = item<game::TanShape>("Piece2");
    ASSERT_TRUE(last.attachedCollider()->enabled()); // its own placing switched it on again
    dragTo("Piece2", "Outline0");
    h.runFor(0.5f);
    dragTo("Piece2", "Slot2");
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(game.logic().state(), game.logic().solvedState());
    h.runFor(3.2f);
    EXPECT_FALSE(last.gameObject().activeSelf()); // the true pieces go once the picture is out
    play.tap("Alien");
    EXPECT_EQ(storedMask(), 1 << 6);
    EXPECT_FALSE(game.gameObject().activeSelf());
    EXPECT_FALSE(node("BoardClicker").gameObject().activeSelf());
}

TEST_F(BunkerTest, TangramSkipPlacesTheTruePiecesAndSwitchesSkipAndRestartOff) {
    openVisit(test::Visit::first);
    game::ResourceManager::shared().setSkipsCount(1);
    openTangram();
    auto& game = tangram();
    int finishes = 0;
    game.onGameFinished.add([&] { ++finishes; });
    dragTo("Decoy1", "Slot1");
    dragTo("Piece0", "Slot0");
    play.tap("MiniGameSkipButton");
    h.runFor(0.2f);
    EXPECT_FALSE(game.hintUI->skipBtn->col()->enabled());
    EXPECT_FALSE(game.hintUI->restartHint->col()->enabled());
    EXPECT_FALSE(game.logic().isBusy(1) && item<game::TanShape>("Decoy1").isPlacedToTarget());
    h.runFor(1.3f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(game.logic().state(), game.logic().solvedState());
    h.runFor(3.2f);
    play.tap("Alien");
    EXPECT_EQ(storedMask(), 1 << 6);
}

// Esc closes what lies over the bunker, topmost first: the skip offer, then the board; only then
// does it leave.
TEST_F(BunkerTest, BackKeyClosesTheSkipOfferThenTheBoardThenLeaves) {
    openVisit(test::Visit::first);
    game::ResourceManager::shared().setSkipsCount(0);
    openTangram();
    auto& game = tangram();
    play.tap("MiniGameSkipButton");
    h.runFor(0.6f);
    ASSERT_TRUE(game.hintUI->IsOpenForBack());
    play.pointer().pressKey(game::BackKey::KEY);
    h.runFor(0.5f);
    EXPECT_FALSE(game.hintUI->IsOpenForBack());
    EXPECT_TRUE(game.gameObject().activeSelf());
    play.pointer().pressKey(game::BackKey::KEY);
    h.runFor(0.2f);
    EXPECT_FALSE(game.gameObject().activeSelf());
    ASSERT_TRUE(locationRuns());
    scopeScreenTo({});
    play.pointer().pressKey(game::BackKey::KEY);
    endsOnTheMap(false);
}

TEST_F(BunkerTest, BackKeyClosesTheSafeLock) {
    openVisit(test::Visit::first);
    openWallSafe();
    ASSERT_TRUE(shown("SafeLock"));
    play.pointer().pressKey(game::BackKey::KEY);
    h.runFor(1.2f);
    EXPECT_FALSE(shown("SafeLock"));
    EXPECT_TRUE(locationRuns());
}

// The tangram shows no hint, so its hint button takes none.
TEST_F(BunkerTest, TheTangramsHintButtonSpendsNoHint) {
    openVisit(test::Visit::first);
    game::ResourceManager& rm = game::ResourceManager::shared();
    const int before = rm.HintsCount();
    ASSERT_GT(before, 0);
    openTangram();
    play.tap("MiniGameHintButton");
    h.runFor(0.5f);
    EXPECT_EQ(rm.HintsCount(), before);
    EXPECT_EQ(game::PlayerPrefs::GetInt(game::ResourceManager::HINTS_COUNT_KEY, 3), before);
}

// Restart sends every piece home and frees every slot; it stays on after a manual completion.
TEST_F(BunkerTest, TangramRestartEmptiesTheBoard) {
    openVisit(test::Visit::first);
    openTangram();
    auto& game = tangram();
    dragTo("Piece0", "Slot0");
    dragTo("Decoy1", "Slot1");
    h.runFor(0.4f);
    play.tap("MiniGameRestartButton");
    h.runFor(0.5f);
    EXPECT_EQ(game.logic().state(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(game.logic().isBusy(i)) << i;
    }
    EXPECT_FALSE(item<game::TanShape>("Piece0").isPlacedToTarget());
    EXPECT_NEAR(glm::distance(node("Piece0").position(), item<game::TanShape>("Piece0").originPos()), 0.0f,
                1e-3f);
    placeTruePieces();
    EXPECT_TRUE(game.isFinished());
    EXPECT_TRUE(game.hintUI->restartHint->col()->enabled());
}

TEST_F(BunkerTest, TheHammerNeedsTheStairsDownAndTheSafeOpensOnlyWithItsCode) {
    openVisit(test::Visit::first);
    auto& art = item<game::ArtifactControl>("ArtifactControl");
    dragTo("Hammer", "WallDest");
    h.runFor(0.6f);
    EXPECT_EQ(clipOf("WallSafe"), game::ArtifactControl::SAFE_WALL_IDLE); // flew back
    openWallSafe();
    auto& lock = item<game::SafeBunker>("SafeLock");
    ASSERT_TRUE(lock.gameObject().activeSelf());
    for (std::size_t i = 0; i < art.code.size(); ++i) {
        EXPECT_NE(lock.btns[i]->CurrentNumber(), art.code[i]); // never starts unlocked
    }
    // Closed with a wrong code: the safe stays clickable and keeps the digits.
    play.tap("SafeDigit0");
    const int shown = lock.btns[0]->CurrentNumber();
    play.tap("SafeLockClose");
    h.runFor(1.1f);
    EXPECT_FALSE(lock.gameObject().activeSelf());
    EXPECT_TRUE(node("SafeClicker").gameObject().activeSelf());
    scopeScreenTo({});
    play.tap("SafeClicker");
    h.runFor(1.1f);
    scopeScreenTo({"SafeLock"});
    EXPECT_EQ(lock.btns[0]->CurrentNumber(), shown);
    enterCode(); // its last tap waits a tap's pause
    h.runFor(1.15f - test::ContentDriver::kPauseAfterTap);
    EXPECT_EQ(clipOf("WallSafe"), game::ArtifactControl::SAFE_CLOSED_IDLE);
    h.runFor(0.1f);
    EXPECT_EQ(clipOf("WallSafe"), game::ArtifactControl::SAFE_OPENING); // 1.2 s after the unlock
    h.runFor(1.2f);
    scopeScreenTo({});
    play.tap("Artifact");
    EXPECT_EQ(storedMask(), 1 << 7);
    EXPECT_EQ(clipOf("WallSafe"), game::ArtifactControl::SAFE_OPENED);
}

} // namespace

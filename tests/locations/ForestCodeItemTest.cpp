/*
 * Drives the forest's code-item scene through simulated taps, drags and key presses, then checks
 * the scene's own state, its animations and the stored progress. Two visit tests play the whole
 * scene, once as a first visit and once as a replay. The other tests share a fixture that opens
 * the scene, starts play and finds the plank board. From there they either open the lamp-lit box
 * and work on the board, or stay in the woods with its creatures. Simulated time moves on through
 * h and play, so the order of waits and gestures is part of each test.
 */
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/codeitems/LocationCI.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/code_items/forest/CI_BearControl.h"
#include "locations/code_items/forest/CI_GamePlank.h"
#include "locations/code_items/forest/CI_LampForest.h"
#include "locations/code_items/forest/CI_MiniGame.h"
#include "locations/code_items/forest/CI_WormControl.h"
#include "locations/code_items/forest/LocForest_CI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ForestCodeItemSteps.h"
#include "ui/menus/BackKey.h"

#include <algorithm>

namespace {

using game::CI_GamePlank;
using game::CI_MiniGame;
using game::SwipeDirection;

// Bit 2 of the stored bunker_code_items_state, value 4. The finished walkthrough expects 0b111,
// which is this bit together with the two below it.
constexpr int kForestBit = 1 << 2;

// The forest's code-item scene as the hunt reaches it: the yard's and the school's code items
// collected, opened from the code-item map.
class ForestCodeItemVisitTest : public test::ForestCodeItemSteps {};

TEST_F(ForestCodeItemVisitTest, WalkthroughLightsTheBoxFillsTheBoardByHandAndCollectsTheCodeItem) {
    playThrough(game::LocName::CI_Forest, test::Visit::first, {}, [&] { lightTheBoxAndFillTheBoard(); });
    EXPECT_EQ(game::PlayerPrefs::GetInt("bunker_code_items_state"), 0b111);
    EXPECT_EQ(maps->mapType, game::MapType::MapCodeItem);
}

// The stored state must still be 0b111 after a replay: collecting the item a second time neither
// clears a bit nor adds one.
TEST_F(ForestCodeItemVisitTest, TheCompletedSceneIsPlayedAgainToTheCodeItem) {
    playThrough(game::LocName::CI_Forest, test::Visit::replay, {}, [&] { lightTheBoxAndFillTheBoard(); });
    EXPECT_EQ(game::PlayerPrefs::GetInt("bunker_code_items_state"), 0b111);
}

// The forest's code-item scene opened from the code-item map of the booted game.
class ForestCodeItemTest : public ForestCodeItemVisitTest {
protected:
    plat::Handle<game::LocForest_CI> loc;
    // Not owned: it points into the location's object tree and is set by SetUp, so it is valid
    // only while that location lives.
    CI_MiniGame* board = nullptr;
    int collected = 0;

    // A failed ASSERT here is a fatal failure in SetUp, so GoogleTest skips the test body and no
    // test goes on to use a null board.
    void SetUp() override {
        open(game::LocName::CI_Forest);
        ASSERT_EQ(maps->mapType, game::MapType::MapCodeItem);
        loc = location<game::LocForest_CI>();
        ASSERT_TRUE(loc);
        // Registered before play starts, so that no collection can go uncounted.
        loc->OnCICollected.add([this](game::CI_Collectable*) { ++collected; });
        startPlay();
        board = loc->gameObject().getComponentInChildren<CI_MiniGame>(true);
        ASSERT_NE(board, nullptr);
    }

    plat::Transform& node(const std::string& name) { return test::nodeNamed(loc->gameObject(), name); }
    // Planks are numbered from 0, and the same index is used for board->planks, the logic's planks
    // and the solution. The index is not range-checked.
    CI_GamePlank& plank(int k) { return *board->planks[static_cast<std::size_t>(k)]; }
    // Counts over the whole list of played sounds, not since the last call. A test that wants the
    // sounds of one gesture takes the count before and after it.
    int timesPlayed(const std::string& clip) {
        const auto& played = e.system<plat::AudioSystem>().played();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    // How often the object's skeleton starts each clip from now on.
    std::map<std::string, int>& startsOf(const std::string& name) {
        // The listener keeps a reference to this inner map. That holds because std::map does not
        // move its elements when other names are added. A second call for the same object would
        // add a second listener and count every start twice.
        auto& starts = clipStarts_[name];
        item<plat::SkeletonAnimation>(name).onStart.add(
            [&starts](plat::TrackEntry& t) { ++starts[t.animationName()]; });
        return starts;
    }

    const std::vector<int>& solution() const { return board->solution; }
    // Compares two things for each plank: the cell the logic has recorded, and the drawn position
    // against that cell's tile, to within 0.001. During a flight the two can differ, so both are
    // needed to say that a plank is home.
    bool onSolution() {
        for (std::size_t k = 0; k < solution().size(); ++k) {
            const glm::vec2 p(plank(static_cast<int>(k)).transform().position());
            if (board->logic()->planks[k].plankPosIndexOnBoard != solution()[k] ||
                glm::length(p - at("PlankTile_" + std::to_string(solution()[k]))) > 1e-3f) {
                return false;
            }
        }
        return true;
    }
    test::ScreenCheckOptions forestScreen() {
        test::ScreenCheckOptions o;
        o.seenAs = play.screen().seenAs;
        return o;
    }
    // Limits the screen check to the board's own object, whereas forestScreen sets no scope.
    test::ScreenCheckOptions boardScreen() {
        test::ScreenCheckOptions o;
        o.seenAs = play.screen().seenAs;
        o.scope = {&board->gameObject()};
        return o;
    }
    // The shared ending of the tests that solve the board, by hand or by skip. It expects the
    // board to be solved already and leaves the location, so it has to be a test's last step.
    void collectTheCodeItem() {
        ASSERT_TRUE(play.runUntil([&] { return shown("CodeItem"); }, 3.0f));
        h.runFor(2.0f); // faded in
        EXPECT_SCREEN_OK(h, boardScreen());
        play.tap("CodeItem");
        ASSERT_TRUE(play.runUntil([&] { return collected == 1; }, 8.0f));
        // Masks out the other bits, so the check does not depend on which other code items are
        // stored.
        EXPECT_EQ(game::PlayerPrefs::GetInt("bunker_code_items_state") & kForestBit, kForestBit);
        EXPECT_FALSE(board->gameObject().activeSelf());
        ASSERT_TRUE(play.closeSpeech()); // the closing monologue
        endsOnTheMap();
    }

private:
    // Object name, then clip name, then number of starts. It is a member because the listeners
    // write into it long after startsOf has returned.
    std::map<std::string, std::map<std::string, int>> clipStarts_;
};

TEST_F(ForestCodeItemTest, ThePlacedLampStaysUnderTheOpenBoard) {
    lightAndOpenTheBox();
    h.runFor(0.2f);
    EXPECT_SCREEN_OK(h, boardScreen());
    // The placed lamp and its glow left the drag layer: the open board is drawn over them.
    EXPECT_NE(test::touchProblem(h, node("Lamp").gameObject(), forestScreen().seenAs), "");
    // Every plank must be accepted in index order, which shows that the solution's cells neither
    // overlap each other nor touch a cell taken from the start.
    for (std::size_t k = 0; k < solution().size(); ++k) {
        dropPlank(static_cast<int>(k), solution()[k]);
        EXPECT_EQ(board->logic()->planks[k].plankPosIndexOnBoard, solution()[k]) << "plank " << k;
    }
    EXPECT_TRUE(board->logic()->isGameOver());
    EXPECT_TRUE(onSolution());
    collectTheCodeItem();
}

// A skip whatever the board holds: the planks fly to their own cells, and what the board's logic
// holds agrees with where they land.
TEST_F(ForestCodeItemTest, SkipFliesEveryPlankToItsCellOverWhateverTheBoardHeld) {
    lightAndOpenTheBox();
    // Plank 5 over a cell of plank 1's, plank 0 on its own.
    dropPlank(5, 13);
    // Has to hold before the skip, or the test would not cover a plank that lies in another one's
    // way.
    ASSERT_EQ(board->logic()->planks[5].plankPosIndexOnBoard, 13);
    dropPlank(0, solution()[0]);
    play.tap("MiniGameSkipButton");
    h.runFor(0.3f);
    // Planks cannot be picked up in mid-flight.
    EXPECT_FALSE(item<game::ItemInter>("Plank2").attachedCollider()->enabled());
    ASSERT_TRUE(play.runUntil([&] { return shown("CodeItem"); }, 1.0f)); // as the second move starts
    ASSERT_TRUE(play.runUntil([&] { return onSolution(); }, 2.0f));
    EXPECT_TRUE(board->logic()->isGameOver());
    h.runFor(0.5f);
    EXPECT_TRUE(onSolution()); // nothing pulls a plank away afterwards
    // With the board solved, neither button may react any more, or a tap could disturb the planks
    // while the code item waits to be collected.
    EXPECT_FALSE(board->miniGameUI->skipBtn->col()->enabled());
    EXPECT_FALSE(board->miniGameUI->restartHint->col()->enabled());
    collectTheCodeItem();
}

// Esc closes what lies over the scene, topmost first: the skip offer, then the board (opened
// again, it starts afresh); only then does it leave.
TEST_F(ForestCodeItemTest, BackKeyClosesTheSkipOfferThenTheBoardThenLeaves) {
    // With no skips left, a tap on the skip button brings up the offer instead of sending the
    // planks off, which gives the back key a layer to close first.
    game::ResourceManager::shared().setSkipsCount(0);
    lightAndOpenTheBox();
    dropPlank(0, solution()[0]);
    play.tap("MiniGameSkipButton");
    h.runFor(0.6f);
    ASSERT_TRUE(board->miniGameUI->IsOpenForBack());
    play.pointer().pressKey(game::BackKey::KEY);
    h.runFor(0.5f);
    EXPECT_FALSE(board->miniGameUI->IsOpenForBack());
    EXPECT_TRUE(board->gameObject().activeSelf());
    // The second press now reaches the board. The location has to keep running, since leaving it
    // takes a press of its own.
    play.pointer().pressKey(game::BackKey::KEY);
    h.runFor(0.2f);
    EXPECT_FALSE(board->gameObject().activeSelf());
    ASSERT_TRUE(locationRuns());

    scopeScreenTo({});
    // The closed box lies outside the board, so it can be tapped while the board is inactive, and
    // that opens the board again.
    play.tap("PuzzleClosed");
    ASSERT_TRUE(board->gameObject().activeSelf());
    // -1 means that a plank is not on the board. Plank 0 had been dropped on its cell before the
    // board closed, so this shows that opening starts from an empty board.
    EXPECT_EQ(board->logic()->planks[0].plankPosIndexOnBoard, -1);
    play.pointer().pressKey(game::BackKey::KEY);
    h.runFor(0.2f);
    EXPECT_FALSE(board->gameObject().activeSelf());
    play.pointer().pressKey(game::BackKey::KEY);
    endsOnTheMap(false);
    // Leaving without collecting the code item must not store it.
    EXPECT_EQ(game::PlayerPrefs::GetInt("bunker_code_items_state") & kForestBit, 0);
}

TEST_F(ForestCodeItemTest, RestartDuringTheSkipsFirstMoveStopsTheFlightAndReturnsEveryPlank) {
    lightAndOpenTheBox();
    play.tap("MiniGameSkipButton"); // and the pause after a tap: still in the planks' first move
    // The code item appears as the second move starts, so its absence proves that the restart
    // comes during the first one.
    ASSERT_FALSE(shown("CodeItem"));
    play.tap("MiniGameRestartButton");
    // Long enough for a flight that was not stopped to go on, move the planks and show the code
    // item, which the checks below would then notice.
    h.runFor(3.0f);
    for (std::size_t k = 0; k < board->planks.size(); ++k) {
        CI_GamePlank& p = plank(static_cast<int>(k));
        EXPECT_LT(glm::length(p.transform().position() - p.originPos()), 1e-3f) << "plank " << k;
        // The scale is checked as well as the place, because a plank has an original size to
        // return to, not just an original position.
        EXPECT_NEAR(p.transform().localScale().x, p.originScale().x, 1e-4f) << "plank " << k;
        EXPECT_EQ(board->logic()->planks[k].plankPosIndexOnBoard, -1);
    }
    // The comparison is with initState, not zero, because some cells, such as cell 8, are taken
    // before any plank is placed.
    EXPECT_EQ(board->logic()->curState, board->logic()->initState);
    EXPECT_FALSE(shown("CodeItem"));
    dropPlank(3, solution()[3]); // and the board plays on by hand
    EXPECT_EQ(board->logic()->planks[3].plankPosIndexOnBoard, solution()[3]);
}

TEST_F(ForestCodeItemTest, PlanksLandOnlyWhereTheyFitAndATouchFreesTheirCells) {
    lightAndOpenTheBox();
    struct Drop {
        const char* what;
        int plank;
        int cell;
        int landsOn; // -1: back to its origin
    };
    // The order matters, as each drop meets the board left by those before it. Rows are five cells
    // wide and plank 0 covers four in a row: from cell 5 it would cover 5 to 8 and hit taken cell
    // 8, from cell 2 it would run past the edge at 4, and from cell 1 it would meet the column
    // standing on 4, 9, 14 and 19. From cell 0 it covers 0 to 3 and fits.
    const std::vector<Drop> drops{
        {"the row over taken cell 8", 0, 5, -1},   {"the hook from its first column", 4, 10, -1},
        {"the row past the right edge", 0, 2, -1}, {"the column in place", 1, 4, 4},
        {"the row onto the column", 0, 1, -1},     {"the row in place", 0, 0, 0},
    };
    for (const Drop& d : drops) {
        dropPlank(d.plank, d.cell);
        const CI_GamePlank& p = plank(d.plank);
        EXPECT_EQ(board->logic()->planks[static_cast<std::size_t>(d.plank)].plankPosIndexOnBoard, d.landsOn)
            << d.what;
        if (d.landsOn < 0) {
            EXPECT_LT(glm::length(p.transform().position() - p.originPos()), 1e-3f) << d.what;
        }
    }
    // A press on a placed plank frees its cells at once; held off the board it highlights nothing.
    const int before = board->logic()->curState;
    play.pointer().press(glm::vec2(plank(1).transform().position()));
    // curState holds one bit per taken cell. Plank 1 stands on cells 4, 9, 14 and 19, so exactly
    // those four bits must go, while those of plank 0 and of the cells taken from the start stay.
    EXPECT_EQ(board->logic()->curState, before & ~((1 << 4) | (1 << 9) | (1 << 14) | (1 << 19)));
    // The held plank hovers SHIFT_UP above the finger, so the finger goes that far below the tile
    // to bring the plank over it.
    play.pointer().moveTo(at("PlankTile_4") - glm::vec2(0.0f, CI_GamePlank::SHIFT_UP));
    EXPECT_EQ(board->shadedTilesIndices, (std::vector<int>{4, 9, 14, 19}));
    EXPECT_TRUE(shown("PlankTile_14"));
    play.pointer().moveTo(at("PlankTile_4") + glm::vec2(3.0f, 0.0f)); // beyond the right edge
    h.step();
    play.pointer().release();
    h.step();
    EXPECT_TRUE(board->shadedTilesIndices.empty());
    EXPECT_FALSE(shown("PlankTile_14"));
    // Cell 4 ends the first row and cell 5 begins the second, so a position right of cell 4 must
    // not be counted on into cell 5.
    EXPECT_EQ(board->logic()->planks[1].plankPosIndexOnBoard, -1) << "off the board is not the next row";

    // Closing and opening the board again starts it afresh.
    play.tap("BoardCloser");
    EXPECT_FALSE(board->gameObject().activeSelf());
    play.tap("PuzzleClosed");
    // Plank 0 was still in place when the board closed, so both its cells in the logic and its
    // drawn position have to be reset.
    EXPECT_EQ(board->logic()->curState, board->logic()->initState);
    EXPECT_LT(glm::length(plank(0).transform().position() - plank(0).originPos()), 1e-3f);
}

TEST_F(ForestCodeItemTest, TheLampClearsTheDarknessAtItsRadiusAndGoesOutWhenDroppedOutside) {
    auto& lamp = item<game::CI_LampForest>("Lamp");
    plat::SpriteRenderer& dark = *lamp.boxDarkness;
    const glm::vec2 centre = at("DarkFadePoint");
    const glm::vec2 start = at("Lamp");
    play.pointer().press(start);
    EXPECT_TRUE(lamp.lightOn->gameObject().activeSelf());
    EXPECT_FALSE(lamp.lightOff->gameObject().activeSelf());
    struct Case {
        const char* what;
        float distance; // from the centre, in radii
        float alpha;
    };
    // The four expected values fit |1 - d|, with d the distance in radii: 0 gives 1, 0.5 gives
    // 0.5, 1 gives 0 and 2 gives 1. The darkness is therefore full at the centre and gone on the
    // radius.
    for (const Case& c : {Case{"at the centre", 0.0f, 1.0f}, Case{"at half the radius", 0.5f, 0.5f},
                          Case{"on the radius", 1.0f, 0.0f}, Case{"at twice the radius", 2.0f, 1.0f}}) {
        // The lamp sits dragUpShift above the finger.
        play.pointer().moveTo(centre + glm::vec2(-c.distance * lamp.fadeOutRadius, -lamp.dragUpShift));
        h.step();
        EXPECT_NEAR(dark.color().a, c.alpha, 0.02f) << c.what;
    }
    play.pointer().moveTo(start);
    play.pointer().release();
    h.step();
    EXPECT_FALSE(lamp.lightOn->gameObject().activeSelf());
    EXPECT_TRUE(lamp.isTouched); // the darkness follows the lamp home
    h.runFor(0.5f);
    EXPECT_FALSE(lamp.isTouched);
    EXPECT_FALSE(lamp.isPlaced());
    // An unplaced lamp must leave the chest behind the darkness out of reach.
    EXPECT_FALSE(item<game::ItemInter>("ChestBack").attachedCollider()->enabled());
}

TEST_F(ForestCodeItemTest, BearsComeOutInTurnGoWhenClickedAndWaitWhileTheBoardIsOpen) {
    auto& bears = item<game::CI_BearControl>("BearControl");
    EXPECT_FALSE(shown("Bear0"));
    ASSERT_TRUE(play.runUntil([&] { return shown("Bear0"); }, 4.5f));
    h.runFor(0.2f);
    play.tap("Bear0"); // while it is still coming out
    // 1.5 seconds is far less than the 4 allowed below for Bear1, which nobody clicks, to finish
    // its turn.
    ASSERT_TRUE(play.runUntil([&] { return !shown("Bear0"); }, 1.5f));
    ASSERT_TRUE(play.runUntil([&] { return shown("Bear1"); }, 4.5f));
    // The test sets the pause flag itself rather than opening the board, and does so while Bear1
    // is out, to show that a pause does not cut a turn short.
    bears.isPaused = true;
    ASSERT_TRUE(play.runUntil([&] { return !shown("Bear1"); }, 4.0f)); // it finishes its turn
    // Well beyond the 4.5 seconds within which the earlier bears came out, so a bear that ignored
    // the pause would have been seen.
    h.runFor(8.0f);
    EXPECT_FALSE(shown("Bear2"));
    bears.isPaused = false;
    EXPECT_TRUE(play.runUntil([&] { return shown("Bear2"); }, 1.0f));
}

TEST_F(ForestCodeItemTest, TheWoodsCreaturesReactAndTheBirdSingsForTheThirdBearOnly) {
    struct Reaction {
        const char* name;
        const char* clip;
        const char* idle;
    };
    for (const Reaction& r : {Reaction{"Frog", "click", "idle"}, Reaction{"Salamander", "click", "idle"}}) {
        play.tap(r.name);
        auto& sk = item<plat::SkeletonAnimation>(r.name);
        EXPECT_EQ(sk.currentAnimationName(), r.clip) << r.name;
        h.runFor(0.7f);
        EXPECT_EQ(sk.currentAnimationName(), r.idle) << r.name;
    }
    play.doubleTap("Skunk");
    EXPECT_EQ(item<plat::SkeletonAnimation>("Skunk").currentAnimationName(), "animation2");
    EXPECT_FALSE(item<game::ItemInter>("Skunk").attachedCollider()->enabled());

    auto& bird = item<plat::SkeletonAnimation>("Bird");
    auto& bears = item<game::CI_BearControl>("BearControl");
    int birdClicks = 0;
    // The comparison adds 1 for a click clip and 0 for any other, so the idles in between do not
    // count.
    bird.onStart.add([&](plat::TrackEntry& e) { birdClicks += e.animationName() == "click"; });
    std::vector<int> clicksWhenOut;
    std::vector<int> songsWhenOut;
    // No bear has this index, so the turn of bear 0 is also seen as a new one.
    int lastIndex = -1;
    // The condition doubles as a recorder. Each time a bear with a new index is out, it notes how
    // often the bird has clicked and sung so far, and it ends after four turns.
    ASSERT_TRUE(play.runUntil(
        [&] {
            if (bears.isAnimating && bears.index != lastIndex) {
                lastIndex = bears.index;
                clicksWhenOut.push_back(birdClicks);
                songsWhenOut.push_back(timesPlayed("birdSings"));
            }
            return clicksWhenOut.size() == 4;
        },
        40.0f));
    // Bears 0, 1, 2 and 0 again: the bird only for bear 2.
    EXPECT_EQ(clicksWhenOut, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(songsWhenOut, (std::vector<int>{0, 0, 1, 1}));
}

TEST_F(ForestCodeItemTest, ThePineBirdLooksAboutOnceThenFlapsWhenClickedAndIdlesOnAfter) {
    auto& sk = item<plat::SkeletonAnimation>("BirdForest");
    // The first idle is already playing when the listener is added, so it is not counted. The
    // single idle start expected below is the one that follows the click.
    auto& starts = startsOf("BirdForest");
    EXPECT_EQ(sk.currentAnimationName(), "idle");
    EXPECT_FALSE(sk.current()->loop());
    play.tap("BirdForest");
    EXPECT_EQ(starts["click"], 1);
    ASSERT_TRUE(play.runUntil([&] { return clipOf("BirdForest") == "idle"; }, 1.0f));
    EXPECT_TRUE(sk.current()->loop());
    h.runFor(3.0f);
    EXPECT_EQ(starts["click"], 1);
    // The looping idle starts once and then repeats without another start, so three seconds later
    // the count is still 1.
    EXPECT_EQ(starts["idle"], 1);
    EXPECT_TRUE(touchable("BirdForest"));
}

TEST_F(ForestCodeItemTest, TheHedgehogTwitchesWhenClickedAndIsAngryForOneRoundWhenTheRingIsPutOnIt) {
    auto& starts = startsOf("Hedgehog");
    EXPECT_EQ(clipOf("Hedgehog"), "idle");
    play.tap("Hedgehog");
    EXPECT_EQ(starts["click"], 1);
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Hedgehog") == "idle"; }, 1.0f));
    h.runFor(2.0f);
    EXPECT_EQ(starts["click"], 1);

    auto& ring = item<game::ItemDefDrag_2>("Ring");
    const glm::vec2 ringStart = at("Ring");
    play.dragTo("Ring", at("Frog") + glm::vec2(0.0f, 1.0f)); // nowhere near the hedgehog
    h.runFor(0.5f);
    EXPECT_FALSE(ring.isPlaced());
    EXPECT_LT(glm::length(at("Ring") - ringStart), 1e-3f);
    EXPECT_EQ(starts["angry"], 0);

    // The finger holds the ring dragUpShift below itself.
    play.dragTo("Ring", at("RingPlace") - glm::vec2(0.0f, ring.dragUpShift));
    ASSERT_TRUE(ring.isPlaced());
    EXPECT_EQ(clipOf("Hedgehog"), "angry");
    EXPECT_EQ(starts["angry"], 1);
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Hedgehog") == "idle"; }, 1.5f));
    // Time for a second round to begin if the angry clip were looping or queued again.
    h.runFor(2.0f);
    EXPECT_EQ(starts["angry"], 1) << "one round of anger";
    EXPECT_EQ(clipOf("Hedgehog"), "idle");
    EXPECT_SCREEN_OK(h, forestScreen()); // the ring on its spines leaves the hedgehog to click
    play.tap("Hedgehog");
    EXPECT_EQ(starts["click"], 2);
}

TEST_F(ForestCodeItemTest, TheRacoonRattlesItsBinOnEachBeatOfItsRummageAndNotAtItsEnd) {
    auto& starts = startsOf("Racoon");
    h.runFor(4.5f);
    EXPECT_EQ(timesPlayed("racoonRummage"), 0) << "idling is silent";
    for (int round = 1; round <= 2; ++round) {
        play.tap("Racoon");
        EXPECT_EQ(clipOf("Racoon"), "click");
        ASSERT_TRUE(play.runUntil([&] { return clipOf("Racoon") == "idle"; }, 2.0f));
        h.runFor(2.5f); // and a round of idling after
        EXPECT_EQ(starts["click"], round);
        // The sound count runs on over both rounds: 2 after the first and 4 after the second.
        EXPECT_EQ(timesPlayed("racoonRummage"), 2 * round) << "one rattle per beat, none at the end";
        EXPECT_TRUE(touchable("Racoon"));
    }
}

// Pulls are told in worm widths to the left of the hole.
TEST_F(ForestCodeItemTest, TheWormCrawlsBackInOnlyAfterALongPullAndCanBePulledAgain) {
    auto& worm = item<game::CI_WormControl>("WormHole");
    const float w = worm.wormSize.x;
    ASSERT_GT(w, 0.0f);
    EXPECT_FLOAT_EQ(worm.stretchPullOutLength, 1.5f * w);
    EXPECT_FLOAT_EQ(worm.stretchMaxLength, 4.0f * w);
    EXPECT_FALSE(shown("Worm"));
    EXPECT_EQ(clipOf("WormHole"), "idle");
    const glm::vec2 hole = at("WormHole");
    struct Pull {
        const char* what;
        float widths;
        bool stretchedSound; // past 0.3 of the longest stretch
        bool pulledOut;
    };
    // The longest stretch is 4 widths, so the stretch sound comes past 0.3 * 4 = 1.2 widths and
    // the worm comes out past 1.5. Hence 1.1 is silent, 1.4 sounds but lets the worm slip back,
    // and 1.7 does both.
    const std::vector<Pull> pulls{
        {"a nudge", 0.6f, false, false},
        {"a pull short of the stretch sound", 1.1f, false, false},
        {"a pull just short of pulling out", 1.4f, true, false},
        {"a pull past one and a half widths", 1.7f, true, true},
        {"the same again after the crawl-in", 1.7f, true, true},
        {"a pull past the longest stretch", 5.0f, true, true},
    };
    for (const Pull& p : pulls) {
        const int stretched = timesPlayed("wormStretched");
        const int pulledOut = timesPlayed("wormPulledOut");
        play.dragTo("WormHole", hole - glm::vec2(p.widths * w, 0.0f));
        EXPECT_EQ(timesPlayed("wormStretched") - stretched, p.stretchedSound ? 1 : 0) << p.what;
        EXPECT_EQ(timesPlayed("wormPulledOut") - pulledOut, p.pulledOut ? 1 : 0) << p.what;
        EXPECT_FALSE(shown("Worm")) << p.what;
        if (!p.pulledOut) {
            EXPECT_EQ(clipOf("WormHole"), "idle") << p.what;
            EXPECT_TRUE(touchable("WormHole")) << p.what;
            continue;
        }
        EXPECT_EQ(clipOf("WormHole"), "crowl in") << p.what;
        EXPECT_FALSE(touchable("WormHole")) << p.what;
        // The hole takes no touch during the crawl-in, so the next pull in the list has to wait
        // until it is idle and touchable again.
        ASSERT_TRUE(
            play.runUntil([&] { return clipOf("WormHole") == "idle" && touchable("WormHole"); }, 1.0f))
            << p.what;
    }
    EXPECT_SCREEN_OK(h, forestScreen());
}

TEST_F(ForestCodeItemTest, TheHeldWormGrowsLongerAndThinnerWithThePullAndSoundsOncePerPull) {
    auto& worm = item<game::CI_WormControl>("WormHole");
    const float w = worm.wormSize.x;
    const glm::vec2 origin = worm.wormOriginScale;
    const glm::vec2 hole = at("WormHole");
    play.pointer().press(hole);
    EXPECT_TRUE(shown("Worm"));
    EXPECT_EQ(clipOf("WormHole"), "idle_collect");
    // The height falls evenly from full at 1 width to 0.4 at 4 widths: 2 gives 0.8, 2.5 gives 0.7
    // and 3.7 gives 0.46.
    const auto thinned = [](float d) { return 0.4f + 0.6f * (1.0f - (d - 1.0f) / 3.0f); };
    struct Stretch {
        const char* what;
        float d; // in worm widths
        float x; // the scale then
        float y; // share of the original height
    };
    // One press runs through all cases, so their order counts: past 4 widths the scale stays as
    // the last move left it, which is why 4.5 expects the values of 3.7.
    for (const Stretch& c : {Stretch{"half a width: not yet drawn out", 0.5f, origin.x, 1.0f},
                             Stretch{"one width: its own length", 1.0f, 1.0f, 1.0f},
                             Stretch{"halfway to the longest", 2.5f, 2.5f, 0.7f},
                             Stretch{"near the longest", 3.7f, 3.7f, thinned(3.7f)},
                             Stretch{"past the longest: held as it was", 4.5f, 3.7f, thinned(3.7f)},
                             Stretch{"back to two widths", 2.0f, 2.0f, thinned(2.0f)}}) {
        play.pointer().moveTo(hole - glm::vec2(c.d * w, 0.0f));
        const glm::vec3 s = node("Worm").localScale();
        EXPECT_NEAR(s.x, c.x, 1e-3f) << c.what;
        EXPECT_NEAR(s.y, c.y * origin.y, 1e-3f) << c.what;
    }
    EXPECT_EQ(timesPlayed("wormStretched"), 1) << "once in a pull, however it goes back and forth";
    play.pointer().release();
    EXPECT_FALSE(shown("Worm"));
    EXPECT_NEAR(node("Worm").localScale().x, origin.x, 1e-6f);
    // The release comes at 2 widths, past the 1.5 needed to pull the worm out, so it crawls back
    // in.
    EXPECT_EQ(clipOf("WormHole"), "crowl in");
}

} // namespace

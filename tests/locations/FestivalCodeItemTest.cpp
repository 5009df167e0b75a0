/*
 * Plays the festival's code-item scene, from the squirrel's coin to the two snake boards and the
 * ticket, along with its smaller toys. The fixtures lead from whole walkthroughs to a started
 * first visit, and one more swaps in a scene with a broken level before it is opened. The board
 * tests press skip and restart while a board is bouncing, being swapped or arriving, then compare
 * the stored number of skips and the boards' positions. Sounds are judged by how often a clip was
 * played in the run.
 */
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemClickPlayAnim.h"
#include "interaction/layout/LocationLayout.h"
#include "locations/code_items/festival/CI_ClownFest.h"
#include "locations/code_items/festival/CI_GameFest.h"
#include "locations/code_items/festival/CI_GameFestControl.h"
#include "locations/code_items/festival/CI_HatControl.h"
#include "locations/code_items/festival/CI_JackBoxFest.h"
#include "locations/code_items/festival/CI_SnakePuzzle.h"
#include "locations/code_items/festival/CI_SnakeTile.h"
#include "locations/code_items/festival/FestivalCodeItemScene.h"
#include "locations/code_items/festival/LocFestival_CI.h"
#include "locations/FestivalSnakeSolutions.h"
#include "locations/LocationCatalogue.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/assets/AssetStore.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "support/FestivalCodeItemSteps.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using game::CI_LevelDescriptorFest;
using game::CI_SnakePuzzle;
using game::Pair;

// The festival's own bit, worth 8. With the three scenes before it stored as 0b111, or 7, a
// finished festival makes the saved state 15; the exact comparison also fails if an earlier bit is
// lost.
constexpr int kFestivalBit = 1 << 3;

// The festival's code-item scene as the hunt reaches it: the three scenes before it done, opened
// from the code-item map.
class FestivalCodeItemVisitTest : public test::FestivalCodeItemSteps {
protected:
    int timesPlayed(const std::string& clip) {
        const auto& all = e.system<plat::AudioSystem>().played();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    // Reads the stored count afresh on each call, falling back to 2 when none has been saved.
    // Tests compare against an earlier reading and so do not depend on the starting number.
    int skipsLeft() { return game::PlayerPrefs::GetInt(game::ResourceManager::SKIPS_COUNT_KEY, 2); }
};

TEST_F(FestivalCodeItemVisitTest, WalkthroughShakesTheCoinLooseSolvesBothBoardsAndCollectsTheTicket) {
    playThrough(game::LocName::CI_Festival, test::Visit::first, {}, [&] { winTheTicket(); });
    EXPECT_EQ(game::PlayerPrefs::GetInt("bunker_code_items_state"), 0b111 | kFestivalBit);
    EXPECT_EQ(maps->mapType, game::MapType::MapCodeItem);
}

TEST_F(FestivalCodeItemVisitTest, TheCompletedSceneIsPlayedAgainToTheTicket) {
    playThrough(game::LocName::CI_Festival, test::Visit::replay, {}, [&] { winTheTicket(); });
    // On a replay the bit is already set, so the state must stay the same.
    EXPECT_EQ(game::PlayerPrefs::GetInt("bunker_code_items_state"), 0b111 | kFestivalBit);
}

// The first visit, started.
class FestivalCodeItemTest : public FestivalCodeItemVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::CI_Festival);
        startPlay();
    }
};

TEST_F(FestivalCodeItemTest, TheSquirrelDropsItsCoinOnceAndLaterOnlyHopsAtDoubleClicks) {
    auto& squirrel = item<plat::SkeletonAnimation>("Squirrel");
    EXPECT_EQ(squirrel.currentAnimationName(), game::CI_GameFestControl::IDLE_COIN);
    play.doubleTap("Squirrel");
    EXPECT_EQ(squirrel.currentAnimationName(), game::CI_GameFestControl::SHAKE);
    EXPECT_FALSE(item<game::ItemInter>("Squirrel").attachedCollider()->enabled()) << "busy shaking";
    ASSERT_TRUE(play.runUntil([&] { return shown("CoinFall"); }, 1.0f));
    // The falling coin has its own animation under the same name as the squirrel's. Its length is
    // the yardstick for the sound: none at 60 percent of the fall, one at 70 percent.
    const float fall =
        item<plat::SkeletonAnimation>("CoinFall").animationDuration(game::CI_GameFestControl::SHAKE);
    h.runFor(0.6f * fall);
    EXPECT_EQ(timesPlayed("coinSound"), 0);
    h.runFor(0.1f * fall);
    EXPECT_EQ(timesPlayed("coinSound"), 1) << "the coin rings as it lands";
    ASSERT_TRUE(play.runUntil([&] { return shown("Coin"); }, 2.0f));
    EXPECT_FALSE(shown("CoinFall"));
    // The squirrel must be back in its idle before the next double click, since its collider is
    // off while it shakes.
    ASSERT_TRUE(play.runUntil([&] { return squirrel.currentAnimationName() == "idle_2"; }, 2.0f));
    play.doubleTap("Squirrel");
    EXPECT_EQ(squirrel.currentAnimationName(), game::CI_GameFestControl::CLICK);
    h.runFor(0.7f);
    EXPECT_EQ(squirrel.currentAnimationName(), game::CI_GameFestControl::IDLE_NO_COIN);
    play.doubleTap("Squirrel");
    EXPECT_EQ(squirrel.currentAnimationName(), game::CI_GameFestControl::CLICK)
        << "it takes every double click";
    // Waits longer than the click animation needs, so that a second coin or a second ring from the
    // later double clicks would show up.
    h.runFor(1.5f);
    EXPECT_EQ(timesPlayed("coinSound"), 1);
    EXPECT_TRUE(shown("Coin")) << "one coin only";
}

// A board completes once: from the moment it is solved or skipped until the next board is in play
// the overlay's skip and restart take nothing (and cost nothing), and the second board takes no
// touch until it has arrived.
TEST_F(FestivalCodeItemTest, SkippingTheFirstBoardSpendsOneSkipSwapsTheBoardsOnceAndTheSecondWaitsToArrive) {
    openThePuzzle();
    auto& control = item<game::CI_GameFestControl>("FestControl");
    auto& board2 = item<game::CI_GameFest>("Board2");
    const int skips = skipsLeft();
    play.tap("MiniGameSkipButton");
    EXPECT_EQ(skipsLeft(), skips - 1);
    EXPECT_FALSE(shown("MiniGameUI")) << "hidden until the first board is done";
    ASSERT_TRUE(play.runUntil([&] { return shown("MiniGameUI"); }, 3.0f)); // the bounce, then the swap
    // The overlay returns at the swap, before the second board has arrived. In that gap its
    // buttons can be pressed although the board's collider is still off, which is the moment
    // tested next.
    EXPECT_EQ(control.curGame.get(), &board2);
    EXPECT_FALSE(board2.col()->enabled()) << "the second board is still on its way";
    play.tap("MiniGameSkipButton");
    EXPECT_EQ(skipsLeft(), skips - 1) << "no skip is taken before the second board is in play";
    play.tap("MiniGameRestartButton");
    ASSERT_TRUE(play.runUntil([&] { return board2.col()->enabled(); }, 3.0f));
    EXPECT_LT(std::abs(at("Board2").x), 1e-3f);
    // The skip and the restart pressed on the way in must not have been kept for later: the board
    // arrives in play, with no completion begun.
    EXPECT_FALSE(board2.isCompleting());

    play.tap("MiniGameSkipButton");
    EXPECT_EQ(skipsLeft(), skips - 2);
    EXPECT_FALSE(shown("MiniGameUI"));
    ASSERT_TRUE(play.runUntil([&] { return shown("TicketHalf"); }, 3.0f));
    // After the first board the overlay came back; after the second it must not, so the check
    // waits a little beyond the ticket's appearance.
    h.runFor(1.0f);
    EXPECT_FALSE(shown("MiniGameUI")) << "the second board's skip leaves the overlay hidden";
}

TEST_F(FestivalCodeItemTest, SolvedByHandTheFirstBoardCompletesOnceWhateverIsPressedDuringItsBounce) {
    openThePuzzle();
    auto& board1 = item<game::CI_GameFest>("Board1");
    int completions = 0;
    // Counts how often the board reports itself solved. Solving by hand, then pressing skip and
    // restart during the bounce, must still give one report.
    board1.onLevelSolved.add([&](game::CI_GameFest*) { ++completions; });
    const int skips = skipsLeft();
    solve("Board1", 1);
    EXPECT_TRUE(board1.isCompleting());
    EXPECT_FALSE(board1.col()->enabled());
    play.tap("MiniGameSkipButton"); // during the bounce
    play.tap("MiniGameRestartButton");
    EXPECT_EQ(skipsLeft(), skips);
    EXPECT_TRUE(board1.isLevelCompleted()) << "the restart did not undo the solved board";
    // Long enough for the bounce and the swap, so a second completion would have been counted and
    // both boards have stopped moving.
    h.runFor(4.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(std::abs(at("Board2").x), 1e-3f);
    EXPECT_GT(at("Board1").x, 8.0f) << "the first board has left the screen";
}

TEST_F(FestivalCodeItemTest, RestartPutsEverySnakeBackAndSkipLaysOnlyTheTargetSnakeRowByRow) {
    openThePuzzle();
    auto& board = item<game::CI_GameFest>("Board1");
    // Snake 1 from head to tail, as cell numbers on a board six cells wide: the row is the number
    // divided by 6, the column the remainder. So 18 is row 3, column 0, and 25 is row 4, column 1.
    const std::vector<int> start{18, 19, 25, 31, 30};
    // Snake 1's head up one cell and its tail right.
    play.pointer().dragPath({cellAt("Board1", {3, 0}), cellAt("Board1", {2, 0})}, 4);
    // Makes sure that the drag really moved the snake; otherwise the restart would have nothing to
    // undo and the comparison below would pass for no reason.
    ASSERT_NE(board.puzzle()->snake(1).front().cell, 18);
    play.tap("MiniGameRestartButton");
    std::vector<int> cells;
    for (const auto& t : board.puzzle()->snake(1)) {
        cells.push_back(t.cell);
        // Compares the picture with the puzzle's data. The tile is looked up by its id, not by its
        // place in the snake, because the id says which object stands for the piece.
        EXPECT_LT(glm::distance(glm::vec2(board.tilesOf(1)[t.id]->transform().position()),
                                cellAt("Board1", {t.cell / 6, t.cell % 6})),
                  1e-3f);
    }
    EXPECT_EQ(cells, start);

    play.tap("MiniGameSkipButton");
    for (int s : {0, 1}) {
        for (const auto& t : board.tilesOf(s)) {
            EXPECT_FALSE(t->gameObject().activeSelf()) << "snake " << s << " leaves the board";
        }
    }
    h.runFor(0.8f); // its row's delay and the flight; the bounce has begun
    for (const auto& t : board.puzzle()->snake(2)) {
        // The bounce is under way, so only the column is exact. The height may lie anywhere from
        // the cell up to BOUNCE_HEIGHT above it, with a small tolerance at both ends.
        const glm::vec2 p(board.tilesOf(2)[t.id]->transform().position());
        const glm::vec2 cell = cellAt("Board1", {t.cell / 6, t.cell % 6});
        EXPECT_TRUE(board.tilesOf(2)[t.id]->gameObject().activeSelf());
        EXPECT_NEAR(p.x, cell.x, 1e-3f) << "over its target cell " << t.cell;
        EXPECT_GE(p.y, cell.y - 1e-3f);
        EXPECT_LE(p.y, cell.y + game::CI_GameFest::BOUNCE_HEIGHT + 1e-3f);
    }
}

// The scene built from a layout whose first level has a target one cell short of its snake.
class FestivalBadLevelTest : public FestivalCodeItemTest {
protected:
    // The changed prefab has to be registered before the set-up opens the scene, or the ordinary
    // layout would be built. The log is cleared first so that the message found later comes from
    // this scene.
    void booted() override {
        plat::Log::clearRecent();
        std::ifstream in(game::festivalCodeItemLayoutPath());
        nlohmann::json j = nlohmann::json::parse(in);
        j["tunables"]["level1TargetCells"] = "33 34";
        auto edited = std::make_shared<game::LocationLayout>(game::LocationLayout::fromJson(j, "edited"));
        e.system<plat::AssetStore>().registerPrefab("CI_Festival",
                                                    [edited](plat::Engine& en) -> plat::GameObject& {
                                                        return game::buildFestivalCodeItem(en, *edited);
                                                    });
    }
};

// The scene opens, the log names the level, its board stays inert, and the overlay's skip passes it
// on to the next board.
TEST_F(FestivalBadLevelTest, ABadLevelIsLoggedAndItsBoardIsPassedByTheSkip) {
    EXPECT_TRUE(plat::Log::contains("snake level 111 cannot be played"));
    openThePuzzle();
    auto& board1 = item<game::CI_GameFest>("Board1");
    EXPECT_FALSE(board1.isPlayable());
    EXPECT_FALSE(board1.col()->enabled());
    play.tap("MiniGameSkipButton");
    // The skip works on a board that cannot be touched, so a broken level does not block the way:
    // the second board arrives and can be solved for the ticket.
    ASSERT_TRUE(play.runUntil([&] { return item<game::CI_GameFest>("Board2").col()->enabled(); }, 5.0f));
    solve("Board2", 2);
    ASSERT_TRUE(play.runUntil([&] { return shown("TicketHalf"); }, 3.0f));
}

TEST_F(FestivalCodeItemTest, TheJackScaresOnceTheHatDropsOnlyFreeConfettiAndTheClownWaitsForTheWheel) {
    auto& jack = item<game::CI_JackBoxFest>("JackBox");
    play.tap("JackBox");
    EXPECT_EQ(jack.skAnim()->currentAnimationName(), game::CI_JackBoxFest::OPEN);
    EXPECT_FALSE(jack.attachedCollider()->enabled()) << "no click while it springs";
    h.runFor(0.9f);
    EXPECT_EQ(jack.skAnim()->currentAnimationName(), game::CI_JackBoxFest::IDLE);
    play.tap("JackBox");
    EXPECT_EQ(jack.skAnim()->currentAnimationName(), game::CI_JackBoxFest::CLICKED);
    h.runFor(0.8f);
    // Two taps, one scare and two laughs: the scare belongs to a single press, while the laugh
    // comes with both.
    EXPECT_EQ(timesPlayed("jackScary"), 1);
    EXPECT_EQ(timesPlayed("jackLaugh"), 2);

    auto& hat = item<game::CI_HatControl>("HatControl");
    play.tap("MagicHat");
    h.runFor(0.7f); // the shake, then the first piece falls
    EXPECT_TRUE(hat.isBusy[0]);
    EXPECT_EQ(hat.ind, 1);
    // Set back by hand to point at the piece still in the air. The drop must refuse it and leave
    // ind at 0; in the ordinary drop before, ind went on to 1.
    hat.ind = 0; // the next piece is the falling one
    hat.dropConfetti();
    EXPECT_EQ(hat.ind, 0) << "a falling piece is not dropped again";
    h.runFor(0.6f);
    EXPECT_FALSE(hat.isBusy[0]);
    EXPECT_LT(glm::distance(at("Confetti0"), glm::vec2(5.6f, 1.7f)), 1e-3f) << "back in the hat";

    auto& clown = item<game::CI_ClownFest>("Clown");
    play.swipe("Wheel", game::SwipeDirection::up);
    // The clown cannot be tapped while the wheel's swipe has it turning; its collider is back on
    // once it idles again.
    EXPECT_FALSE(clown.attachedCollider()->enabled());
    EXPECT_EQ(clown.skAnim()->currentAnimationName(), game::CI_ClownFest::ROTATE);
    h.runFor(1.6f);
    EXPECT_TRUE(clown.attachedCollider()->enabled());
    EXPECT_EQ(clown.skAnim()->currentAnimationName(), "idle");
    play.tap("Clown");
    EXPECT_EQ(clown.skAnim()->currentAnimationName(), "click");
}

// Sitting and happy are two separate objects, and the hot dog swaps one for the other. Only then
// is there a happy fox that can answer a tap.
TEST_F(FestivalCodeItemTest, TheFoxIsHappyOnceItHasTheHotDog) {
    EXPECT_TRUE(shown("FoxSitting"));
    EXPECT_FALSE(shown("FoxHappy"));
    use("FoxHotDog", "FoxPlace");
    EXPECT_FALSE(shown("FoxSitting"));
    EXPECT_TRUE(shown("FoxHappy"));
    play.tap("FoxHappy");
    EXPECT_EQ(item<plat::SkeletonAnimation>("FoxHappy").currentAnimationName(), "click");
}

} // namespace

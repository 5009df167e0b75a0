#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/LocationCatalogue.h"
#include "locations/part2/bunker/ArtifactControl.h"
#include "locations/part2/bunker/BunkerLamp.h"
#include "locations/part2/bunker/BunkerScene.h"
#include "locations/part2/bunker/GameKeysBunker.h"
#include "locations/part2/bunker/ItemLastBunker.h"
#include "locations/part2/bunker/LocBunker.h"
#include "locations/part2/bunker/SafeBunker.h"
#include "locations/part2/bunker/SherifAnimationController.h"
#include "locations/part2/bunker/TangramGame.h"
#include "locations/part2/bunker/TanShape.h"
#include "platform/physics/Collider2D.h"
#include "support/ContentDriver.h"
#include "support/FindInTurn.h"
#include "support/LocationRunFixture.h"
#include "support/SceneLookup.h"
#include "support/ScreenChecks.h"
#include "support/SpeechDriver.h"
#include "ui/narrative/NarrativeCloud.h"

namespace {

using game::SwipeDirection;
constexpr int kAllFound = 255;
constexpr int kAllCodeItems = 31;

// The bunker loaded by its key from the asset store and started from the story map; the stored
// code-item mask chooses the visit.
class BunkerTest : public test::LocationRunFixture {
protected:
    test::ContentDriver play{h};
    plat::Handle<game::LocBunker> loc;
    test::SeenAs seen = test::seenAsIn(game::bunkerLayoutPath());

    void open(int codeItems, int found = 0) {
        game::PlayerPrefs::SetInt("bunker_code_items_state", codeItems);
        game::PlayerPrefs::SetInt("location_state_Bunker", found);
        play.seeAs(seen);
        game::registerLocationCatalogue(e);
        bool loaded = false;
        auto load = assets->LoadPrefab<game::LocBunker>(
            "Bunker", [this, &loaded](game::LocBunker* l, std::exception_ptr) {
                loc = l;
                loaded = true;
            });
        ASSERT_TRUE(h.runUntil([&] { return loaded; }, 120));
        ASSERT_TRUE(loc);
        gm->StartGame(game::MapType::MapDefault, loc.get());
        h.runFor(0.12f);
    }

    plat::Transform& node(const std::string& name) { return test::nodeNamed(loc->gameObject(), name); }
    template <class T>
    T& item(const std::string& name) {
        return test::componentNamed<T>(loc->gameObject(), name);
    }
    std::string clipOf(const std::string& name) {
        return item<plat::SkeletonAnimation>(name).currentAnimationName();
    }
    static int found() { return game::PlayerPrefs::GetInt("location_state_Bunker"); }
    game::TangramGame& tangram() { return item<game::TangramGame>("Tangram"); }
    game::GameKeysBunker& keys() { return item<game::GameKeysBunker>("KeysPanel"); }

    // A drag to a place that takes no touch of its own, from an object the player sees there.
    void dragTo(const std::string& object, const std::string& target) {
        EXPECT_EQ(test::touchProblem(h, node(object).gameObject(), seen), "") << object;
        const glm::vec2 to(node(target).position());
        play.pointer().dragObject(object, to, test::ContentDriver::kDragFrames);
        h.step();
    }

    void findBat() {
        dragTo("Can", "CanDest");
        h.runFor(1.2f);
        play.tap("BatFind");
    }
    void findCoin() {
        dragTo("Shovel", "GroundDest");
        h.runFor(1.7f);
        play.tap("Coin");
    }
    void findFish() {
        dragTo("Wrench", "TubeDest");
        h.runFor(2.2f);
        play.tap("Fish");
    }
    void findMole() {
        play.tap("LightSwitch");
        h.runFor(2.0f);
        play.tap("Mole");
    }
    void findSign() {
        play.tap("Lever");
        h.runFor(0.6f);
        play.tap("Sign");
    }
    void findSnake() {
        play.tap("Basket");
        h.runFor(1.1f);
        play.tap("Snake");
    }
    void openTangram() {
        play.swipe("MapSwiper", SwipeDirection::left);
        play.swipe("MapSwiper", SwipeDirection::left);
        play.tap("BoardClicker");
        h.runFor(0.1f);
    }
    void placeTruePieces() {
        for (int i = 0; i < 3; ++i) {
            dragTo("Piece" + std::to_string(i), "Slot" + std::to_string(i));
            h.runFor(0.4f);
        }
    }
    void findAlien() {
        openTangram();
        placeTruePieces();
        h.runFor(3.2f); // the reveal
        play.tap("Alien");
    }
    void openWallSafe() {
        play.swipe("Stairs", SwipeDirection::down);
        h.runFor(0.6f);
        dragTo("Hammer", "WallDest");
        h.runFor(0.8f);
        play.tap("SafePopOut");
        h.runFor(1.0f);
        play.tap("SafeClicker");
        h.runFor(1.1f);
    }
    void enterCode() {
        const auto& code = item<game::ArtifactControl>("ArtifactControl").code;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::string name = "SafeDigit" + std::to_string(i);
            for (int n = 0; n < 10 && item<game::ItemSafeNumBtn>(name).CurrentNumber() != code[i]; ++n) {
                play.tap(name);
            }
        }
    }
    void findArtifact() {
        openWallSafe();
        enterCode();
        h.runFor(2.5f); // the panel away, the door open
        play.tap("Artifact");
    }
};

TEST_F(BunkerTest, FirstVisitFindsEverythingByGesturesAndEndsWithoutTheClueStartingTheHunt) {
    open(0);
    ASSERT_TRUE(play.closeSpeech()); // the opening monologue
    EXPECT_FALSE(item<game::GameKeysBunker>("KeysPanel").gameObject().activeSelf());
    test::ScreenCheckOptions screen;
    screen.seenAs = seen;
    EXPECT_SCREEN_OK(h, screen);
    const test::FindSteps steps{
        {"Bat", [&] { findBat(); }},     {"Coin", [&] { findCoin(); }},
        {"Fish", [&] { findFish(); }},   {"Mole", [&] { findMole(); }},
        {"Sign", [&] { findSign(); }},   {"Snake", [&] { findSnake(); }},
        {"Alien", [&] { findAlien(); }}, {"Artifact", [&] { findArtifact(); }},
    };
    test::findInTurn(
        h, steps, [&] { return found(); }, screen);
    h.runFor(2.5f);
    // The goal: the cassette pops up and goes into the device.
    ASSERT_TRUE(
        play.runUntil([&] { return node("Cassette").gameObject().activeSelf(); }, kLastItemShow + 3.0f));
    EXPECT_EQ(clipOf("Device"), game::ItemLastBunker::CASSETTE_IDLE);
    dragTo("Cassette", "Cassette"); // released where it lies: back to its idle
    h.runFor(0.5f);
    EXPECT_EQ(clipOf("Device"), game::ItemLastBunker::CASSETTE_IDLE);
    dragTo("Cassette", "CassetteSlot");
    EXPECT_EQ(clipOf("Device"), game::ItemLastBunker::CASSETTE_PLACED);
    auto& cloud = item<game::NarrativeCloud>("TolvanCloud");
    ASSERT_TRUE(play.runUntil([&] { return cloud.isOpened(); }, 3.0f));
    EXPECT_EQ(clipOf("Device"), game::ItemLastBunker::TOLVAN_TALKING);
    ASSERT_TRUE(test::SpeechDriver(h).closeCloud(cloud));
    h.step();
    EXPECT_EQ(clipOf("Device"), game::ItemLastBunker::OPENING_DEVICE);
    EXPECT_EQ(game::PlayerPrefs::GetInt("code_item_in_progress"), 0);
    ASSERT_TRUE(play.closeSpeech()); // the sheriff's words before the hunt
    h.runFor(0.5f);
    EXPECT_EQ(game::PlayerPrefs::GetInt("code_item_in_progress"), 1);
    EXPECT_FALSE(game::DataManager::IsLocationCompleted(game::LocName::Bunker));
    EXPECT_FALSE(speech->isOpened()); // no closing monologue
    EXPECT_EQ(logged({"LOC__ showFinalSheriffDialog"}).size(), 1u);
    EXPECT_TRUE(maps->gameObject().activeSelf());
    EXPECT_EQ(maps->mapType, game::MapType::MapCodeItem);
}

TEST_F(BunkerTest, SecondVisitSolvesTheKeyPanelPlaysThePortalSceneAndEndsWithTheClue) {
    open(kAllCodeItems, kAllFound);
    ASSERT_TRUE(play.closeSpeech()); // sheriffSpeechAtEnd
    auto& panel = keys();
    ASSERT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(clipOf("Device"), game::ItemLastBunker::STONE_PLACED_IDLE);
    h.runFor(1.1f); // the zoom onto the panel
    test::ScreenCheckOptions screen;
    screen.seenAs = seen;
    screen.scope = {&panel.gameObject()}; // the view is the panel's now
    EXPECT_SCREEN_OK(h, screen);
    int completions = 0;
    panel.onGameCompleted.add([&] { ++completions; });
    // The wanted pattern is keys 2 and 3 up.
    play.tap("Key2");
    h.runFor(2.9f);
    play.tap("Key3");
    h.runFor(1.4f);
    EXPECT_TRUE(panel.isGameOver());
    for (const auto& lamp : panel.lamps) {
        EXPECT_TRUE(lamp->isOn());
    }
    ASSERT_TRUE(play.runUntil([&] { return completions == 1; }, 3.0f));
    EXPECT_TRUE(play.runUntil([&] { return !panel.lampsPanel->activeSelf(); }, 1.0f)); // dropped away
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 2.0f));
    ASSERT_TRUE(play.closeSpeech()); // the same words again
    auto& cut = item<game::SherifAnimationController>("CutScene");
    EXPECT_TRUE(cut.isPlaying());
    EXPECT_TRUE(node("Blocker").gameObject().activeSelf());
    ASSERT_TRUE(play.runUntil([&] { return !loc || loc->isEnded(); }, 40.0f));
    EXPECT_EQ(logged({"LastActionComplete"}).size(), 1u);
    h.runFor(0.5f);
    EXPECT_FALSE(speech->isOpened()); // no closing monologue
    EXPECT_TRUE(game::DataManager::IsLocationCompleted(game::LocName::Bunker));
    EXPECT_TRUE(maps->gameObject().activeSelf());
}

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
    open(kAllCodeItems, kAllFound);
    ASSERT_TRUE(play.closeSpeech());
    h.runFor(1.1f);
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
        EXPECT_EQ(panel.curState, c.state);
        h.runFor(3.0f);
    }
}

TEST_F(BunkerTest, TangramSlotsTakeOnePieceAndOnlyTrueOnesCount) {
    open(0);
    ASSERT_TRUE(play.closeSpeech());
    // The board opens only from the last page.
    EXPECT_FALSE(node("BoardClicker").gameObject().activeSelf());
    play.swipe("MapSwiper", SwipeDirection::left);
    EXPECT_FALSE(node("BoardClicker").gameObject().activeSelf());
    play.swipe("MapSwiper", SwipeDirection::left);
    EXPECT_FALSE(node("MapSwiper").gameObject().activeSelf());
    play.tap("BoardClicker");
    h.runFor(0.1f);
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
    EXPECT_EQ(game.curState, 0);
    EXPECT_TRUE(game.isBusy[0]);
    dragTo("Piece0", "Slot0");
    h.runFor(0.5f);
    EXPECT_FALSE(piece0.isPlacedToTarget());
    EXPECT_EQ(game.curState, 0);
    // Lifted out, the decoy frees the slot.
    dragTo("Decoy0", "Outline2");
    h.runFor(0.5f);
    EXPECT_FALSE(game.isBusy[0]);
    dragTo("Piece0", "Slot0");
    EXPECT_EQ(game.curState, 1);

    // Touching a placed true piece frees its slot at once; dropped back it counts again.
    play.pointer().pressObject("Piece0");
    h.step();
    EXPECT_EQ(game.curState, 0);
    EXPECT_FALSE(game.isBusy[0]);
    play.pointer().release();
    h.step();
    EXPECT_EQ(game.curState, 1);
    EXPECT_TRUE(game.isBusy[0]);
}

// The figure completes once: the last piece, still free during the reveal, lifted and placed
// again changes nothing; then the picture is found and the board closes.
TEST_F(BunkerTest, TangramFinishesOnceAndItsPictureIsFound) {
    open(0);
    ASSERT_TRUE(play.closeSpeech());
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
    EXPECT_EQ(game.curState, game.solvedState);
    h.runFor(3.2f);
    EXPECT_FALSE(last.gameObject().activeSelf()); // the true pieces go once the picture is out
    play.tap("Alien");
    EXPECT_EQ(found(), 1 << 6);
    EXPECT_FALSE(game.gameObject().activeSelf());
    EXPECT_FALSE(node("BoardClicker").gameObject().activeSelf());
}

TEST_F(BunkerTest, TangramSkipPlacesTheTruePiecesAndSwitchesSkipAndRestartOff) {
    game::ResourceManager::shared().setSkipsCount(1);
    game::ResourceManager::shared().SaveSkips();
    open(0);
    ASSERT_TRUE(play.closeSpeech());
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
    EXPECT_FALSE(game.isBusy[1] && item<game::TanShape>("Decoy1").isPlacedToTarget());
    h.runFor(1.3f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(game.curState, game.solvedState);
    h.runFor(3.2f);
    play.tap("Alien");
    EXPECT_EQ(found(), 1 << 6);
}

// Restart sends every piece home and frees every slot; it stays on after a manual completion.
TEST_F(BunkerTest, TangramRestartEmptiesTheBoard) {
    open(0);
    ASSERT_TRUE(play.closeSpeech());
    openTangram();
    auto& game = tangram();
    dragTo("Piece0", "Slot0");
    dragTo("Decoy1", "Slot1");
    h.runFor(0.4f);
    play.tap("MiniGameRestartButton");
    h.runFor(0.5f);
    EXPECT_EQ(game.curState, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(game.isBusy[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_FALSE(item<game::TanShape>("Piece0").isPlacedToTarget());
    EXPECT_NEAR(glm::distance(node("Piece0").position(), item<game::TanShape>("Piece0").originPos()), 0.0f,
                1e-3f);
    placeTruePieces();
    EXPECT_TRUE(game.isFinished());
    EXPECT_TRUE(game.hintUI->restartHint->col()->enabled());
}

TEST_F(BunkerTest, TheHammerNeedsTheStairsDownAndTheSafeOpensOnlyWithItsCode) {
    open(0);
    ASSERT_TRUE(play.closeSpeech());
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
    play.tap("SafeClicker");
    h.runFor(1.1f);
    EXPECT_EQ(lock.btns[0]->CurrentNumber(), shown);
    enterCode(); // its last tap waits a tap's pause
    h.runFor(1.15f - test::ContentDriver::kPauseAfterTap);
    EXPECT_EQ(clipOf("WallSafe"), game::ArtifactControl::SAFE_CLOSED_IDLE);
    h.runFor(0.1f);
    EXPECT_EQ(clipOf("WallSafe"), game::ArtifactControl::SAFE_OPENING); // 1.2 s after the unlock
    h.runFor(1.2f);
    play.tap("Artifact");
    EXPECT_EQ(found(), 1 << 7);
    EXPECT_EQ(clipOf("WallSafe"), game::ArtifactControl::SAFE_OPENED);
}

} // namespace

/*
 * Plays the New Year living room through on a first visit and on a replay, then tests its
 * mini-games and finds where play leaves the straight path: clicks during a swap, rails in wrong
 * gaps, skips, a lost or closed tetris game, a shake that is too short. The helpers open a
 * mini-game, narrow the screen scope to it and widen the scope again after the win. The tetris
 * tests plant tiles straight into the running game, so they first wait until it has a falling
 * shape.
 */
#include "core/progress/ResourceManager.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/new_year/living_room/AngelControl_NYLivingroom.h"
#include "locations/new_year/living_room/PhotoPuzzleControl.h"
#include "locations/new_year/living_room/PhotoPuzzleItem.h"
#include "locations/new_year/living_room/TetrisController.h"
#include "locations/new_year/living_room/TrainMiniGame_Livingroom.h"
#include "platform/render/SpriteRenderer.h"
#include "playroom/tetris/TetrisGame.h"
#include "playroom/tetris/TetrisLogic.h"
#include "support/LocationFixture.h"

#include <string>
#include <vector>

namespace {

using game::TetrisTileType;

// The New Year living room as the player reaches it: opened from the New Year map.
class NYLivingroomTest : public test::LocationFixture {
protected:
    // Laura speaks first; the fixture closes the sheriff's last line as the opening line.
    void openRoom(test::Visit visit = test::Visit::first) {
        open(game::LocName::NY_Livingroom, visit);
        talk("LauraCloud", 3, false);
        startPlay();
    }

    void openPhoto() {
        play.tap("PhotoPieces");
        h.runFor(0.2f);
        scopeScreenTo({"PhotoGame"});
    }
    // The first tap selects tile a and the second pairs it with b. The longer wait lets the swap
    // finish, since the tiles take no clicks while it runs.
    void swapTiles(int a, int b) {
        play.tap("PhotoTile" + std::to_string(a));
        h.runFor(0.3f);
        play.tap("PhotoTile" + std::to_string(b));
        h.runFor(0.6f);
    }
    void findFrame() {
        openPhoto();
        // Tiles 0 to 3 start in cells 3, 0, 1 and 2. The first swap brings tile 0 home and sends
        // tile 1 to cell 3, the second brings tile 1 home, and the third puts both 2 and 3 right.
        for (const auto& [a, b] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}}) {
            swapTiles(a, b);
        }
        h.runFor(2.4f); // the photo fades in and the frame shrinks onto the wall
        scopeScreenTo({});
        play.tap("FF_Frame");
    }
    void openTrain() {
        play.tap("ToyTrain");
        h.runFor(0.2f);
        scopeScreenTo({"TrainGame"});
    }
    void layRail(int rail) {
        // A rail's number is not its gap's number: entry r of railIds names the gap that belongs
        // to rail r.
        const int gap = layout().tunableInts("railIds").at(static_cast<std::size_t>(rail));
        use("Rail" + std::to_string(rail), "RailGap" + std::to_string(gap));
        h.runFor(0.5f);
    }
    void findSmoke() {
        openTrain();
        for (int rail = 0; rail < 3; ++rail) {
            layRail(rail);
        }
        h.runFor(2.0f); // the board zooms onto the toy and the whole track fades in
        scopeScreenTo({});
        play.tap("FF_Smoke");
    }
    void openTetris() {
        play.tap("ToyConsole");
        h.runFor(0.3f);
        scopeScreenTo({"Tetris"});
        play.tap("StartPlay");
        h.runFor(0.3f);
    }
    // Wins by the skip button; winning by play has its own test below.
    void findPresents() {
        openTetris();
        play.tap("MiniGameSkipButton");
        h.runFor(2.2f); // the win sound, then the boxes jump onto the console
        scopeScreenTo({});
        play.tap("FF_Presents");
    }
    void findAngel() {
        use("LeftWing", "LeftWingPlace");
        h.runFor(0.5f);
        use("RightWing", "RightWingPlace");
        h.runFor(0.5f);
        play.tap("FF_Angle");
    }
    void findGlobe() {
        // The shake must last: the test with shakes of 0.45 seconds shows that those do not free
        // the globe.
        play.shake(1.2f);
        h.runFor(1.2f); // the shaking stops, then the snow settles
        play.tap("FF_Globe");
    }
    void findBell() {
        // The fire has to be dealt with first, because the red bag is not on screen before that
        // and the knife would slide back.
        use("Poker", "Fire");
        h.runFor(1.8f); // the poker stirs, the fire dies down, the box slides out
        play.tap("HandBox");
        h.runFor(0.3f);
        use("Knife", "RedBag");
        h.runFor(0.5f);
        play.tap("FF_Bell");
    }
    test::FindSteps everything() {
        return {{"FF_Frame", [&] { findFrame(); }},       {"FF_Smoke", [&] { findSmoke(); }},
                {"FF_Presents", [&] { findPresents(); }}, {"FF_Angle", [&] { findAngel(); }},
                {"FF_Globe", [&] { findGlobe(); }},       {"FF_Bell", [&] { findBell(); }}};
    }
    // The goal: the gift box grows under the flashing tree, Laura talks, the box is opened, the
    // old man comes in the dark, the camera visits him and comes back; a click on the room ends it.
    void openTheGift() {
        h.runFor(kFoundEffect);
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return shown("GiftBox"); }, kLastItemShow + 2.0f));
        h.runFor(2.5f);
        talk("LauraCloud", 4, false);
        h.runFor(0.3f);
        play.tap("GiftBox");
        talk("LauraCloud", 4, false);
        // The room's background becomes touchable when the old man's scene is over, and that is
        // the sign that the last click is awaited.
        ASSERT_TRUE(play.runUntil([&] { return touchable("LocBg"); }, 15.0f));
        EXPECT_TRUE(locationRuns()) << "the location waits for the last click";
        play.tap("LocBg");
    }

    game::TetrisController& host() { return item<game::TetrisController>("TetrisHost"); }
    game::TetrisGame& tetris() { return item<game::TetrisGame>("Tetris"); }
    // A run of three of each colour, one column each, waiting for the next landing to be removed.
    void putRuns(const std::vector<TetrisTileType>& colours) {
        // The logic is dereferenced without a check, so a caller must first wait until the game
        // has one.
        game::TetrisLogic& logic = *tetris().tetrisLogic();
        int column = 0;
        for (TetrisTileType colour : colours) {
            // Colour number c fills rows 11 to 13 of column c: red and green give a red run in
            // column 0 and a green one in column 1.
            for (int i = 11; i <= 13; ++i) {
                logic.SetTile({i, column}, std::make_shared<game::TetrisTile>(game::Pair{i, column}, colour));
            }
            ++column;
        }
    }
    // Reads the material the box is drawn with, so it tests the picture, while boxStates() tests
    // the rules behind it.
    bool lit(const std::string& box) {
        return object(box).getComponent<plat::SpriteRenderer>()->material().name() == "GiftLight";
    }
    // Lands the falling shape, which sets off the removal of runs planted before it. The wait is
    // short, so callers go on with runUntil to see the effect.
    void drop() {
        play.pointer().pressKey("Space");
        h.runFor(0.1f);
    }
};

TEST_F(NYLivingroomTest, Walkthrough) {
    openRoom();
    findInTurn(everything());
    openTheGift();
    endsOnTheMap();
}

TEST_F(NYLivingroomTest, Replay) {
    openRoom(test::Visit::replay);
    findInTurn(everything());
    openTheGift();
    endsOnTheMap();
}

TEST_F(NYLivingroomTest, APhotoTileClickedTwiceIsLetGoAndSwapsTakeNoClicks) {
    openRoom();
    openPhoto();
    auto& photo = item<game::PhotoPuzzleControl>("PhotoGame");
    // Read before the first tap, so that the exact comparison below shows that selecting and
    // letting go did not move the tile.
    const glm::vec2 home = at("PhotoTile0");
    play.tap("PhotoTile0");
    h.runFor(0.3f);
    EXPECT_EQ(photo.currentSelectedItem(), &item<game::PhotoPuzzleItem>("PhotoTile0"));
    play.tap("PhotoTile0");
    h.runFor(0.3f);
    EXPECT_EQ(photo.currentSelectedItem(), nullptr);
    EXPECT_EQ(at("PhotoTile0"), home) << "no swap";
    // During a swap every tile is off.
    play.tap("PhotoTile0");
    h.runFor(0.3f);
    // The tap is followed by a single step so that the checks fall inside the swap; a longer run
    // would find the tiles on again.
    play.tapNow("PhotoTile1");
    h.step();
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(touchable("PhotoTile" + std::to_string(k))) << k;
    }
    h.runFor(0.6f);
    EXPECT_TRUE(touchable("PhotoTile2"));
    // Tile 0 came home with this swap and tile 1 went to cell 3, which makes 1 the first tile out
    // of place.
    EXPECT_EQ(photo.rules().firstOutOfPlace(), 1);
    // Swapping two tiles home breaks the picture: play goes on.
    swapTiles(0, 2);
    // Tile 0 has left cell 0 for cell 1, and tile 2 has taken its place.
    EXPECT_FALSE(photo.rules().isSolved());
    EXPECT_TRUE(touchable("PhotoTile0"));
    EXPECT_TRUE(shown("PhotoGame"));
}

TEST_F(NYLivingroomTest, ThePhotoSkippedHangsOnTheWallAndItsPiecesOpenNothingMore) {
    openRoom();
    openPhoto();
    // One swap leaves the photo unsolved, so the frame can only come from the skip.
    swapTiles(0, 1);
    play.tap("MiniGameSkipButton");
    h.step();
    EXPECT_FALSE(shown("PhotoGame"));
    EXPECT_TRUE(touchable("FF_Frame"));
    EXPECT_FALSE(touchable("PhotoPieces"));
}

TEST_F(NYLivingroomTest, ARailInAnotherGapTurnsWhiteButCompletesNothingUntilMoved) {
    openRoom();
    openTrain();
    // Rail 1 first lies in rail 0's gap.
    use("Rail1", "RailGap" + std::to_string(layout().tunableInts("railIds").at(0)));
    h.runFor(0.5f);
    // White means that the rail lies in some gap, not that it is the right one.
    EXPECT_EQ(object("Rail1").getComponent<plat::SpriteRenderer>()->color(), plat::Color::white());
    layRail(2);
    h.runFor(1.0f);
    EXPECT_TRUE(shown("TrainGame"));
    EXPECT_FALSE(shown("FF_Smoke"));
    // This also empties rail 0's gap, which rail 0 needs in the last move.
    layRail(1); // moved to its own gap
    EXPECT_TRUE(shown("TrainGame")) << "rail 0 is still loose";
    layRail(0);
    h.runFor(2.0f);
    EXPECT_FALSE(shown("TrainGame"));
    EXPECT_TRUE(touchable("FF_Smoke"));
}

TEST_F(NYLivingroomTest, ARailDroppedAwaySlidesBackInTheLooseTint) {
    openRoom();
    openTrain();
    auto& train = item<game::TrainMiniGame_Livingroom>("TrainGame");
    // Taken while the rail is still loose: the place it must slide back to is this one, not the
    // gap it is lifted from.
    const glm::vec2 home = at("Rail0");
    layRail(0);
    play.dragTo("Rail0", {0.0f, -3.0f}); // lifted out of its gap and dropped on the board
    h.runFor(0.8f);
    EXPECT_NEAR(glm::distance(at("Rail0"), home), 0.0f, 0.05f);
    EXPECT_EQ(object("Rail0").getComponent<plat::SpriteRenderer>()->color(), train.initialRailsColor());
}

TEST_F(NYLivingroomTest, TheTrainSkippedShowsTheTrackAndTheSmoke) {
    openRoom();
    openTrain();
    // Sounds are counted from before the skip, so whistles played earlier do not matter. The photo
    // and tetris tests likewise compare with a state saved beforehand.
    const int whistles = timesPlayed("trainWhistle");
    play.tap("MiniGameSkipButton");
    h.step();
    EXPECT_FALSE(shown("TrainGame"));
    EXPECT_TRUE(shown("TrainRailsDone"));
    EXPECT_TRUE(touchable("FF_Smoke"));
    EXPECT_EQ(timesPlayed("trainWhistle"), whistles + 1);
    EXPECT_FALSE(touchable("ToyTrain"));
}

TEST_F(NYLivingroomTest, TheGiftTetrisWonByPlayLightsEveryBoxAndRevealsThePresentsOnce) {
    openRoom();
    openTetris();
    // The logic may not exist yet when the screen has just opened, so it is tested before its
    // shape is asked for.
    ASSERT_TRUE(play.runUntil(
        [&] { return tetris().tetrisLogic() && tetris().tetrisLogic()->CurrentShape(); }, 3.0f));
    for (const char* box : {"BoxRed", "BoxGreen", "BoxBlue", "BoxPurple"}) {
        EXPECT_TRUE(shown(box)) << box;
        EXPECT_FALSE(lit(box)) << box;
    }
    // Two colours in one pass light both boxes.
    putRuns({TetrisTileType::red, TetrisTileType::green});
    drop();
    ASSERT_TRUE(play.runUntil([&] { return host().boxStates().litCount() == 2; }, 3.0f));
    EXPECT_TRUE(lit("BoxRed"));
    EXPECT_TRUE(lit("BoxGreen"));
    EXPECT_FALSE(lit("BoxBlue"));
    // The second runs are planted only after the first removal has ended: control must be back and
    // a new shape must be there for drop() to land.
    ASSERT_TRUE(play.runUntil(
        [&] { return tetris().IsControlEnabled() && tetris().tetrisLogic()->CurrentShape(); }, 6.0f));
    const int wins = timesPlayed("tetrisWin");
    // Blue and purple are the two colours still missing. Red is lit already, so its run adds
    // nothing to the count.
    putRuns({TetrisTileType::blue, TetrisTileType::purple, TetrisTileType::red});
    drop();
    ASSERT_TRUE(play.runUntil([&] { return host().boxStates().allLit(); }, 3.0f));
    EXPECT_FALSE(host().miniGameUI->gameObject().activeInHierarchy()) << "nothing skips a win on its way";
    // The win comes in two stages, timed from the moment the last box lights: the sound after
    // WIN_DELAY, then the closing of the game after WIN_SOUND_WAIT. The small extra time puts each
    // check just past its moment.
    h.runFor(game::TetrisController::WIN_DELAY + 0.05f);
    EXPECT_EQ(timesPlayed("tetrisWin"), wins + 1);
    EXPECT_TRUE(shown("Tetris")) << "the removed cells still blink";
    h.runFor(game::TetrisController::WIN_SOUND_WAIT);
    EXPECT_FALSE(shown("Tetris"));
    EXPECT_FALSE(shown("ToyConsole"));
    EXPECT_TRUE(shown("FF_Presents"));
    EXPECT_FALSE(touchable("FF_Presents")) << "not before the boxes have jumped";
    h.runFor(1.5f);
    EXPECT_TRUE(touchable("FF_Presents"));
    EXPECT_FALSE(shown("BoxRed"));
    // Counted again at the end, to show that the win did not run a second time while the boxes
    // jumped.
    EXPECT_EQ(timesPlayed("tetrisWin"), wins + 1);
}

TEST_F(NYLivingroomTest, ALostGamePutsTheBoxesOutAndAClosedOneKeepsThemLit) {
    openRoom();
    openTetris();
    ASSERT_TRUE(play.runUntil(
        [&] { return tetris().tetrisLogic() && tetris().tetrisLogic()->CurrentShape(); }, 3.0f));
    // Three colours of the four, one short of the win, so that the game can still be closed and
    // lost.
    putRuns({TetrisTileType::red, TetrisTileType::green, TetrisTileType::blue});
    drop();
    ASSERT_TRUE(play.runUntil([&] { return host().boxStates().litCount() == 3; }, 3.0f));
    // Closed and opened again: the boxes stay lit.
    play.tap("TetrisClose");
    h.runFor(0.3f);
    EXPECT_FALSE(shown("Tetris"));
    EXPECT_EQ(host().boxStates().litCount(), 3);
    openTetris();
    ASSERT_TRUE(play.runUntil(
        [&] { return tetris().tetrisLogic() && tetris().tetrisLogic()->CurrentShape(); }, 3.0f));
    EXPECT_TRUE(lit("BoxBlue"));
    // A full top loses the game: every box goes out.
    drop();
    // Row 0 is the top row, and this one tile in it is enough to end the game.
    tetris().tetrisLogic()->SetTile(
        {0, 4}, std::make_shared<game::TetrisTile>(game::Pair{0, 4}, TetrisTileType::purple));
    ASSERT_TRUE(
        play.runUntil([&] { return tetris().gameState() == game::TetrisGameState::GAME_OVER; }, 5.0f));
    EXPECT_EQ(host().boxStates().litCount(), 0);
    for (const char* box : {"BoxRed", "BoxGreen", "BoxBlue"}) {
        EXPECT_FALSE(lit(box)) << box;
    }
    EXPECT_FALSE(shown("FF_Presents"));
}

TEST_F(NYLivingroomTest, TheGiftTetrisWinSurvivesAStopAndASkipWhilePending) {
    openRoom();
    openTetris();
    ASSERT_TRUE(play.runUntil(
        [&] { return tetris().tetrisLogic() && tetris().tetrisLogic()->CurrentShape(); }, 3.0f));
    const int wins = timesPlayed("tetrisWin");
    const int skips = game::ResourceManager::shared().SkipsCount();
    // All four colours go in one pass, so a single drop starts the win from no lit box.
    putRuns({TetrisTileType::red, TetrisTileType::green, TetrisTileType::blue, TetrisTileType::purple});
    drop();
    ASSERT_TRUE(play.runUntil([&] { return host().boxStates().allLit(); }, 3.0f));
    // The player closes the game while the win is pending, and a skip arrives then too.
    play.tap("TetrisClose");
    // Called directly because the skip button is hidden once the win is on its way, as the test of
    // the game won by play shows.
    host().OnGameSkip();
    // The clock runs on with the tetris screen closed, and the win must still arrive in this time.
    h.runFor(3.0f);
    EXPECT_EQ(timesPlayed("tetrisWin"), wins + 1) << "one win";
    EXPECT_EQ(game::ResourceManager::shared().SkipsCount(), skips) << "no skip spent";
    EXPECT_TRUE(touchable("FF_Presents"));
    EXPECT_FALSE(touchable("ToyConsole"));
    play.tap("FF_Presents");
    h.runFor(kFoundEffect);
    // Bit 2 belongs to the presents, the third find in everything(). The mask is cut down to that
    // bit, so other finds cannot affect the check.
    EXPECT_EQ(storedMask() & (1 << 2), 1 << 2);
}

TEST_F(NYLivingroomTest, OneWingLeavesTheAngelInertAndAKnifeFindsNoBagBeforeTheFire) {
    openRoom();
    use("LeftWing", "LeftWingPlace");
    h.runFor(0.5f);
    EXPECT_FALSE(touchable("FF_Angle"));
    EXPECT_TRUE(item<game::AngelControl_NYLivingroom>("AngelControl").isWingOn(0));
    const glm::vec2 knife = at("Knife");
    // The bag is not shown yet, so its place is read from the layout instead of the screen, and a
    // plain drag takes the knife there.
    play.dragTo("Knife", layout().object("RedBag").pos - glm::vec2(0.0f, 0.5f));
    h.runFor(0.8f);
    EXPECT_NEAR(glm::distance(at("Knife"), knife), 0.0f, 0.05f) << "refused: no bag yet";
    EXPECT_FALSE(shown("RedBag"));
    EXPECT_FALSE(shown("FF_Bell"));
}

TEST_F(NYLivingroomTest, AShakeStoppedTooEarlySettlesTheGlobeAndTheNextStartsOver) {
    openRoom();
    const glm::vec2 rest = at("SnowGlobe");
    play.shake(0.45f);
    h.runFor(0.8f);
    EXPECT_TRUE(shown("SnowGlobe"));
    EXPECT_FALSE(shown("FF_Globe"));
    EXPECT_NEAR(glm::distance(at("SnowGlobe"), rest), 0.0f, 0.01f) << "back where it stood";
    EXPECT_FALSE(shown("GlobeSnow"));
    // Just as short as the first shake: if its time were added to the earlier one, the globe could
    // come free here.
    play.shake(0.45f);
    h.runFor(0.8f);
    EXPECT_FALSE(shown("FF_Globe")) << "the count started over";
    // One long shake is enough even after two that failed.
    play.shake(1.2f);
    h.runFor(1.2f);
    EXPECT_TRUE(touchable("FF_Globe"));
    EXPECT_FALSE(shown("SnowGlobe"));
}

} // namespace

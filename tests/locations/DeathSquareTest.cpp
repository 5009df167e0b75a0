/*
 * Plays the Death Square location through simulated taps, swipes, drags and held strokes, and
 * checks what can be touched, what is shown and which clips and sounds follow. Each test opens the
 * location and starts play before it touches anything, and the web tests share one helper that
 * also breaks the door and opens the web. Two tests walk the whole list of finds and leave through
 * the gate, while the others follow one or two objects closely, including the wrong or early
 * actions that must change nothing. Starting values such as a rest position or a sound count are
 * read first, so that later checks compare against them.
 */
#include "locations/part3/death_square/BirdControl_DeathSquare.h"
#include "locations/part3/death_square/CatapultControl.h"
#include "locations/part3/death_square/CodeMiniGame.h"
#include "locations/part3/death_square/DeathSquareWeb.h"
#include "locations/part3/death_square/LastItem_DeathSquare.h"
#include "locations/part3/death_square/SittingManControl_deatSquare.h"
#include "platform/render/SpriteRenderer.h"
#include "support/DeathSquareSteps.h"

#include <string>
#include <vector>

namespace {

using game::LocName;
using game::SwipeDirection;

// The square as the player reaches it, opened from the third part's map.
class DeathSquareVisitTest : public test::DeathSquareSteps {
protected:
    // The list ends with the ring. The test that takes the ring early relies on this when it drops
    // the last step.
    test::FindSteps everything() { return deathSquareFinds(); }
    // On a replay, the door broken and the web opened; completed counts the web's completions.
    game::DeathSquareWeb& webOpenedOnAReplay(int& completed) {
        open(LocName::DeathSquare, test::Visit::replay);
        startPlay();
        // The web cannot be touched until the door has fallen, so these two steps cannot change
        // places.
        breakTheDoor();
        openTheWeb();
        auto& web = item<game::DeathSquareWeb>("WebMiniGame");
        // The listener keeps a reference to the caller's counter, so the counter has to live as
        // long as the web can still complete. Completions are counted from here on.
        web.OnMiniGameComplete.addListener([&completed] { ++completed; });
        return web;
    }
};

TEST_F(DeathSquareVisitTest, WalkthroughToRadadsDoor) {
    playThrough(LocName::DeathSquare, test::Visit::first, everything(), [&] { openRadadsGate(); });
}

TEST_F(DeathSquareVisitTest, ReplayedFromTheMapToTheMapAgain) {
    playThrough(LocName::DeathSquare, test::Visit::replay, everything(), [&] { openRadadsGate(); });
}

// Covers the whole life of the catapult: empty, loaded, pulled too short, two shots that crack the
// door and a third that brings it down. The web behind the door tells whether the way is open, so
// its touch state is checked between shots as well as at the end.
TEST_F(DeathSquareVisitTest,
       TheCatapultShootsOnlyLoadedAndFullyPulledAndBreaksTheDoorOnTheShotAfterItsCracks) {
    open(LocName::DeathSquare, test::Visit::replay);
    startPlay();
    auto& catapult = item<game::CatapultControl>("Catapult");
    EXPECT_FALSE(touchable("Catapult")); // empty
    use("Stone", "CatapultCup");
    ASSERT_TRUE(touchable("Catapult"));
    EXPECT_TRUE(shown("FlyingStone"));
    EXPECT_TRUE(touchable("Stone")); // another stone on the pile
    // Each pull is measured from this rest position, which is also where a short pull has to
    // return.
    const glm::vec2 rest = at("Catapult");
    play.dragTo("Catapult", rest - glm::vec2(0.0f, 0.3f)); // half the pull
    h.runFor(1.0f);
    EXPECT_EQ(catapult.hits(), 0);
    EXPECT_TRUE(touchable("Catapult")) << "a short pull snaps back and stays loaded";
    EXPECT_NEAR(at("Catapult").y, rest.y, 1e-4f);
    const glm::vec2 door = at("BoardedDoor");
    const std::string boarded = play.pictureOf("BoardedDoor");
    for (int shot = 1; shot <= 2; ++shot) {
        // Far beyond the short pull of 0.3 above, so the release fires. The catapult is refused at
        // once, before the stone lands, so a second pull cannot start during the flight.
        play.dragTo("Catapult", rest - glm::vec2(0.0f, 1.0f));
        EXPECT_FALSE(touchable("Catapult")) << "shot " << shot;
        h.runFor(1.0f);
        EXPECT_EQ(catapult.hits(), shot);
        EXPECT_FALSE(shown("FlyingStone"));
        EXPECT_FALSE(touchable("Catapult")) << "not loaded again after shot " << shot;
        EXPECT_NE(play.pictureOf("BoardedDoor"), boarded) << "cracked by shot " << shot;
        EXPECT_LT(glm::distance(at("BoardedDoor"), door), 1e-4f) << "still standing after shot " << shot;
        EXPECT_FALSE(touchable("Web"));
        // Loads the stone for the next shot. The one loaded at the end of the second round is
        // fired by the third pull, after the loop.
        use("Stone", "CatapultCup");
    }
    play.dragTo("Catapult", rest - glm::vec2(0.0f, 1.0f));
    h.runFor(1.5f); // the flight, then the door's fall
    EXPECT_GT(glm::distance(at("BoardedDoor"), door), 0.5f);
    EXPECT_TRUE(touchable("Web"));
    EXPECT_FALSE(touchable("Catapult"));
}

TEST_F(DeathSquareVisitTest, TheGirlClickedTwiceStandsIdleAndTheShoesWaitForTheBoot) {
    open(LocName::DeathSquare, test::Visit::replay);
    startPlay();
    play.tap("BabyGirl");
    EXPECT_TRUE(touchable("Brick0"));
    EXPECT_FALSE(touchable("Brick1"));
    // The first brick is still waiting when she is tapped again. The second tap has to withdraw it
    // as well as change her clip.
    play.tap("BabyGirl");
    EXPECT_EQ(clipOf("BabyGirl"), "idle");
    EXPECT_FALSE(touchable("Brick0"));
    play.tap("Mother");
    EXPECT_EQ(timesPlayed("squareWomanCry"), 1);

    const glm::vec2 home = at("LeftShoe");
    // A drop on the right spot that still fails, because the boot has not been moved. The wait
    // gives the shoe time to travel back before its position is compared with home.
    use("LeftShoe", "ShoeSpotLeft");
    h.runFor(0.6f);
    EXPECT_LT(glm::distance(at("LeftShoe"), home), 1e-4f) << "the old boot still stands on the mat";
    play.swipe("OldBoot", SwipeDirection::left);
    h.runFor(0.6f);
    use("LeftShoe", "ShoeSpotLeft");
    h.runFor(0.6f);
    EXPECT_LT(glm::distance(at("LeftShoe"), at("ShoeSpotLeft")), 1e-4f);
    // Only the left shoe is in place, and half a pair must not bring out the coin.
    EXPECT_FALSE(shown("Coin")) << "the coin lies under the pair";
}

TEST_F(DeathSquareVisitTest, TheMagnetIsTakenOnlyWhileTheManStandsAndThenHeStaysSeated) {
    open(LocName::DeathSquare, test::Visit::replay);
    startPlay();
    auto& man = item<game::SittingManControl_deatSquare>("Controls");
    EXPECT_FALSE(touchable("Magnet"));
    play.tap("SittingMan");
    h.runFor(0.3f);
    EXPECT_EQ(timesPlayed("squareManReact"), 1);
    play.swipe("SittingMan", SwipeDirection::up);
    EXPECT_TRUE(man.swiped());
    EXPECT_TRUE(touchable("Magnet"));
    // He sits down by himself, so the wait has a time limit instead of an action. The magnet has
    // to be out of reach as soon as the clip starts, not when it ends.
    ASSERT_TRUE(play.runUntil([&] { return clipOf("SittingMan") == "sit_down"; }, 4.0f));
    EXPECT_FALSE(touchable("Magnet")) << "he sits on it again";
    ASSERT_TRUE(play.runUntil([&] { return clipOf("SittingMan") == "idle2"; }, 2.0f));
    // The second rise starts from idle2, the clip he settles into after sitting down, and must
    // free the magnet just as the first did.
    play.swipe("SittingMan", SwipeDirection::up);
    ASSERT_TRUE(touchable("Magnet"));
    play.tap("Magnet");
    EXPECT_FALSE(man.canSwipe());
    // Once the magnet is taken he sits down with another clip, sit_down2, but settles into the
    // same idle2. The clip alone therefore cannot show that he is finished, which is why the swipe
    // is tried again below.
    ASSERT_TRUE(play.runUntil([&] { return clipOf("SittingMan") == "sit_down2"; }, 4.0f));
    ASSERT_TRUE(play.runUntil([&] { return clipOf("SittingMan") == "idle2"; }, 2.0f));
    // The count already includes the earlier rises, so the check is that it does not grow, not
    // that it is zero.
    const int stoodUp = timesPlayed("squareManStandUp");
    play.swipe("SittingMan", SwipeDirection::up);
    h.runFor(0.5f);
    EXPECT_EQ(timesPlayed("squareManStandUp"), stoodUp);
    EXPECT_NE(clipOf("SittingMan"), "get_up");
}

// The bird has a click target for each direction, and the one that does not match its flight must
// refuse touches. After the catch both are dead, though the bird stays visible until its leg is
// over.
TEST_F(DeathSquareVisitTest, TheBirdTakesClicksOnTheWayItFacesAndLeavesOnceItsFeatherIsDropped) {
    open(LocName::DeathSquare, test::Visit::replay);
    startPlay();
    const float leg = layout().tunable("birdLegTime");
    ASSERT_TRUE(touchable("BirdClickTarget"));
    EXPECT_FALSE(touchable("BirdClickTargetFlipped"));
    // Turned round at the end of its first leg.
    ASSERT_TRUE(play.runUntil([&] { return touchable("BirdClickTargetFlipped"); }, leg));
    EXPECT_FALSE(touchable("BirdClickTarget"));
    EXPECT_LT(object("Bird").transform().localScale().x, 0.0f);
    h.runFor(0.5f);
    // Read right before the tap because the bird keeps moving. The feather has to appear within
    // 0.1 of this point.
    const glm::vec2 caught = at("Bird");
    play.tap("BirdClickTargetFlipped");
    EXPECT_TRUE(item<game::BirdControl_DeathSquare>("Bird").collected());
    EXPECT_FALSE(touchable("BirdClickTargetFlipped"));
    EXPECT_FALSE(touchable("BirdClickTarget"));
    ASSERT_TRUE(shown("Feather"));
    EXPECT_LT(glm::distance(at("Feather"), caught), 0.1f);
    EXPECT_TRUE(object("Feather").getComponent<plat::SpriteRenderer>()->flipX())
        << "it falls facing the bird's way";
    EXPECT_TRUE(shown("Bird")) << "it flies its leg to the end";
    ASSERT_TRUE(play.runUntil([&] { return !shown("Bird"); }, leg));
    EXPECT_FALSE(touchable("BirdClickTarget"));
}

TEST_F(DeathSquareVisitTest, AWrongFigureIsErasedACloseStartsAgainAndTheSkipOpensTheBasket) {
    open(LocName::DeathSquare, test::Visit::replay);
    startPlay();
    // The lid's height before anything opens, kept for the last check, where the lid must come
    // back to it.
    const float closed = object("BasketLid").transform().localPosition().y;
    openTheLock();
    auto& lock = item<game::CodeMiniGame>("CodeMiniGame");
    // The square and one dot more, then three sides only: neither opens it, nothing stays drawn.
    play.drawThrough(dots("CodeDot", {6, 8, 18, 16, 6, 1}));
    EXPECT_FALSE(lock.isWon());
    EXPECT_EQ(lock.drawnLines(), 0u);
    play.drawThrough(dots("CodeDot", {6, 8, 18, 16}));
    EXPECT_FALSE(lock.isWon());
    // Pressed beside the dots draws nothing.
    play.pointer().drag(at("CodeDot12") + glm::vec2(0.45f, 0.45f), at("CodeDot13"), 6);
    EXPECT_EQ(lock.drawnLines(), 0u);
    play.tap("CodeClose");
    EXPECT_FALSE(shown("CodeMiniGame"));
    scopeScreenTo({});
    EXPECT_FALSE(shown("Bottle"));
    openTheLock();
    play.tap("MiniGameSkipButton");
    EXPECT_TRUE(lock.isWon());
    EXPECT_FALSE(shown("CodeMiniGame"));
    scopeScreenTo({});
    EXPECT_EQ(lock.drawnLines(), 0u);
    ASSERT_TRUE(play.runUntil([&] { return touchable("Bottle"); }, 1.0f));
    EXPECT_NEAR(object("BasketLid").transform().localPosition().y, game::CodeMiniGame::LID_OPEN_Y, 1e-4f);
    EXPECT_FALSE(touchable("BasketLid"));
    // Taking the bottle is what closes the basket, so the lid needs a moment to move before it is
    // measured.
    play.tap("Bottle");
    h.runFor(0.4f);
    EXPECT_NEAR(object("BasketLid").transform().localPosition().y, closed, 1e-4f) << "the lid drops back";
}

TEST_F(DeathSquareVisitTest, TheWebUndoesOneStepForgetsALiftedStrokeAndKeepsAWinThroughAClose) {
    int completed = 0;
    game::DeathSquareWeb& web = webOpenedOnAReplay(completed);
    // Held: out to the third dot, back to the second undoes one thread, back to the first is ignored.
    const std::vector<glm::vec2> there{at("WebDot1"), at("WebDot2"), at("WebDot3"), at("WebDot2"),
                                       at("WebDot1")};
    auto& pointer = play.pointer();
    pointer.press(there[0]);
    for (std::size_t k = 1; k < there.size(); ++k) {
        pointer.moveTo(there[k]);
        h.step();
        pointer.moveTo(there[k]);
        h.step();
    }
    // The pointer is used on the next lines, so a missing web has to stop the test here.
    ASSERT_NE(web.web(), nullptr);
    // Going 1, 2, 3 draws two threads and going back to 2 removes one. The further step to 1 would
    // be a second undo in a row and is ignored. One thread and the moving segment make the two
    // drawn lines.
    EXPECT_EQ(web.web()->threads(), 1);
    EXPECT_EQ(web.drawnLines(), 2u);
    pointer.release();
    h.step();
    EXPECT_EQ(web.drawnLines(), 0u) << "a lifted stroke is erased";
    EXPECT_FALSE(web.isWon());

    // The tenth thread; the close pressed in the half second before the web closes keeps the win.
    play.drawThrough(dots("WebDot", TEN_THREADS), 10);
    EXPECT_TRUE(web.isWon());
    play.pointer().tapObject("WebClose");
    ASSERT_TRUE(play.runUntil([&] { return !shown("WebMiniGame"); }, 1.0f));
    // The close and the delayed end of the win could each report a completion, yet just one may
    // arrive.
    EXPECT_EQ(completed, 1);
    scopeScreenTo({});
    EXPECT_TRUE(touchable("Ring"));
    EXPECT_FALSE(shown("Web"));
}

TEST_F(DeathSquareVisitTest, TheWebSkippedWinsAtOnceAndRadadsDoorEndsTheSquareOnce) {
    int completed = 0;
    webOpenedOnAReplay(completed);
    play.tap("MiniGameSkipButton");
    // No time is run between the tap and this check: a skip completes the web without the delay
    // that follows a drawn win.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(shown("WebMiniGame"));
    scopeScreenTo({});
    play.tap("Ring");

    auto steps = everything();
    steps.pop_back(); // the ring is found
    findInTurn(steps);
    auto& goal = item<game::LastItem_DeathSquare>("Radad");
    int ends = 0;
    // Added before the clue is activated and the gate is opened, so the count covers the ending
    // from its start.
    goal.lastActionCompletedCallback.add([&](bool clue) {
        EXPECT_TRUE(clue);
        ++ends;
    });
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    talk("RadadCloud", 3, false);
    // The key dropped short goes back into Radad's hand.
    ASSERT_TRUE(play.runUntil([&] { return touchable("RadadKey"); }, 1.0f));
    play.dragTo("RadadKey", at("Radad") + glm::vec2(-2.0f, -1.0f));
    // With the key out of his hand Radad plays the plain idle, and he returns to the clip with the
    // key once it is back. The two clips tell where the key is, and the gate must still be closed.
    EXPECT_EQ(clipOf("Radad"), "square_idle");
    h.runFor(0.6f);
    EXPECT_EQ(clipOf("Radad"), "square_idle_key");
    EXPECT_FALSE(shown("GateOpened"));
    use("RadadKey", "GateLock");
    ASSERT_TRUE(play.runUntil([&] { return touchable("GateOpened"); }, 1.0f));
    play.tap("GateOpened");
    // The gate refuses touches right after its tap, which keeps a second tap from ending the
    // square twice.
    EXPECT_FALSE(touchable("GateOpened"));
    endsOnTheMap();
    EXPECT_EQ(ends, 1);
}

} // namespace

/*
 * Scripts the death square, with gestures for each find and the opening of the gate as the goal.
 * Two finds sit behind mini-games: the helpers open one and narrow the screen scope to it, and the
 * find's closure draws the figure, waits for the game to vanish and resets the scope before
 * touching the prize. The dot lists are indices that dots turns into object names for a single
 * stroke. openRadadsGate waits for the clue, so it is to be played after the finds.
 */
#pragma once

#include "support/LocationFixture.h"

#include <string>
#include <vector>

namespace test {

// The death square's walkthrough: its finds and Radad's gate, played by gestures.
class DeathSquareSteps : public virtual LocationFixture {
protected:
    // The dots' names of the prefix, in the order given.
    static std::vector<std::string> dots(const std::string& prefix, const std::vector<int>& indices) {
        // Order and repeats are kept, since the stroke follows the list: the prefix CodeDot with
        // 6, 8 gives CodeDot6, CodeDot8.
        std::vector<std::string> out;
        for (int i : indices) {
            out.push_back(prefix + std::to_string(i));
        }
        return out;
    }
    // The ring round the lock's middle dot, the square the sign on the wall shows.
    static inline const std::vector<int> SQUARE{6, 8, 18, 16, 6};
    // Ten threads of the web in one stroke: round and through the middle.
    static inline const std::vector<int> TEN_THREADS{1, 2, 0, 3, 4, 0, 5, 6, 0, 1, 6};

    FindSteps deathSquareFinds() {
        return {
            {"Stars", [&] { walkTheGirlHome(); }},
            {"Feather", [&] { catchTheBird(); }},
            {"Magnet",
             [&] {
                 play.swipe("SittingMan", game::SwipeDirection::up);
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Magnet"); }, 1.0f));
                 play.tap("Magnet");
             }},
            {"Bottle",
             [&] {
                 openTheLock();
                 // SQUARE starts and ends with 6, so its five entries draw four sides and close
                 // the figure.
                 play.drawThrough(dots("CodeDot", SQUARE));
                 ASSERT_TRUE(play.runUntil([&] { return !shown("CodeMiniGame"); }, 1.0f));
                 // The narrowed scope goes once the mini-game has closed, because the bottle is
                 // not part of it.
                 scopeScreenTo({});
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Bottle"); }, 1.0f));
                 play.tap("Bottle");
             }},
            {"Watch",
             [&] {
                 // The steps form a chain: the boot is swiped aside, both shoes are placed, the
                 // coin then appears, and the coin in the seller's hand brings the watch.
                 play.swipe("OldBoot", game::SwipeDirection::left);
                 h.runFor(0.6f);
                 use("LeftShoe", "ShoeSpotLeft");
                 use("RightShoe", "ShoeSpotRight");
                 waitUntilShown("Coin");
                 use("Coin", "SellerHand");
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Watch"); }, 1.0f));
                 play.tap("Watch");
             }},
            {"Ring",
             [&] {
                 // The web can be opened only after the door is broken, and breakTheDoor returns
                 // once the web is touchable.
                 breakTheDoor();
                 openTheWeb();
                 // Eleven entries make ten legs. Dot 0 is passed three times, yet no pair of dots
                 // is joined twice: 1-2, 2-0, 0-3 and so on to 1-6.
                 play.drawThrough(dots("WebDot", TEN_THREADS));
                 ASSERT_TRUE(play.runUntil([&] { return !shown("WebMiniGame"); }, 1.0f));
                 scopeScreenTo({});
                 ASSERT_TRUE(play.runUntil([&] { return touchable("Ring"); }, 1.0f));
                 play.tap("Ring");
             }},
        };
    }
    void walkTheGirlHome() {
        for (int i = 0; i < 3; ++i) {
            const std::string brick = "Brick" + std::to_string(i);
            // The girl is tapped before every brick, not just once at the start.
            play.tap("BabyGirl");
            ASSERT_TRUE(touchable(brick)) << brick;
            play.tap(brick);
            h.runFor(1.1f); // her walk onto it
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("Stars"); }, 1.0f));
        play.tap("Stars");
    }
    void catchTheBird() {
        ASSERT_TRUE(play.runUntil(
            [&] { return touchable("BirdClickTarget") || touchable("BirdClickTargetFlipped"); }, 1.0f));
        // Either of two targets may be live, so the choice is made at the moment of the tap, with
        // the plain one first if both are.
        play.tap(touchable("BirdClickTarget") ? "BirdClickTarget" : "BirdClickTargetFlipped");
        h.runFor(1.0f); // the bird flies on off its feather
        ASSERT_TRUE(touchable("Feather"));
        play.tap("Feather");
    }
    void openTheLock() {
        play.tap("BasketLid");
        waitUntilShown("CodeMiniGame");
        scopeScreenTo({"CodeMiniGame"});
    }
    void loadAndPull() {
        use("Stone", "CatapultCup");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Catapult"); }, 1.0f));
        // Pulls one world unit straight down from where the catapult is now: from (3, 2) the drag
        // ends at (3, 1).
        play.dragTo("Catapult", at("Catapult") - glm::vec2(0.0f, 1.0f));
        h.runFor(1.0f); // the stone's flight
    }
    void breakTheDoor() {
        // Each shot loads the stone afresh, and the web is looked for only after the third.
        for (int shot = 0; shot < 3; ++shot) {
            loadAndPull();
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("Web"); }, 1.0f));
    }
    void openTheWeb() {
        play.tap("Web");
        waitUntilShown("WebMiniGame");
        scopeScreenTo({"WebMiniGame"});
    }
    void openRadadsGate() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        talk("RadadCloud", 3, false);
        // The key is waited for after the talk, and the opened gate is a separate object that
        // appears once the key is used on the lock.
        ASSERT_TRUE(play.runUntil([&] { return touchable("RadadKey"); }, 1.0f));
        use("RadadKey", "GateLock");
        ASSERT_TRUE(play.runUntil([&] { return touchable("GateOpened"); }, 1.0f));
        play.tap("GateOpened");
    }
};

} // namespace test

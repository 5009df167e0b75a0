#pragma once

#include "support/LocationFixture.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>
#include <vector>

namespace test {

// The battle's walkthrough: its finds, the fist fight and the freeing of Tolvan, played by
// gestures.
class BattleSteps : public virtual LocationFixture {
protected:
    static constexpr const char* kRightSwing = "waldo_battle_fight_right";
    static constexpr const char* kLeftSwing = "waldo_battle_fight_left";

    // The sheriff and Waldo talk, the sheriff first; Waldo has the last word.
    void battleOpens() { talk("WaldoCloud", 4, true); }

    void findKey() {
        play.swipe("KeyRock", game::SwipeDirection::right);
        h.runFor(0.8f);
        use("Magnet", "KeyHole");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Key"); }, 3.0f));
        play.tap("Key");
    }
    void findLightning() {
        play.doubleTap("ThunderCloud");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Lightning"); }, 1.0f));
        play.tap("Lightning");
    }
    // The symbol a wheel shows, as an index of the wheel's symbols.
    int symbolShownBy(const std::string& object) {
        const std::string shown = play.pictureOf(object);
        for (int s = 0; s < layout().numbered("WheelSymbol"); ++s) {
            if (layout().object("WheelSymbol" + std::to_string(s)).picture == shown) {
                return s;
            }
        }
        ADD_FAILURE() << object << " shows " << shown << ", no symbol of the wheels";
        return 0;
    }
    int wheelShows(int wheel) { return symbolShownBy("LockWheel" + std::to_string(wheel)); }
    // Each wheel turned to the banner's symbol, up close.
    void turnWheelsTo(const std::vector<int>& code) {
        const int symbols = layout().numbered("WheelSymbol");
        for (int w = 0; w < static_cast<int>(code.size()); ++w) {
            const int clicks = (code[static_cast<std::size_t>(w)] - wheelShows(w) + symbols) % symbols;
            for (int c = 0; c < clicks; ++c) {
                play.tap("LockWheel" + std::to_string(w));
            }
        }
    }
    // Up close the rest of the hall is off the screen: the checks look at the lock alone.
    void zoomToTheLock() {
        play.tap("DoorLock");
        ASSERT_TRUE(play.runUntil([&] { return touchable("LockWheel0"); }, 2.0f));
        scopeScreenTo({"DoorLock"});
    }
    void zoomOutOfTheLock() {
        play.tap("DoorLock");
        ASSERT_TRUE(play.runUntil([&] { return touchable("DoorLock"); }, 2.0f));
        scopeScreenTo({});
    }
    void openTheLock() {
        const std::vector<int> code = bannerCode();
        zoomToTheLock();
        turnWheelsTo(code);
        ASSERT_TRUE(play.runUntil([&] { return touchable("Hook"); }, 6.0f)) << "the door never slides open";
        scopeScreenTo({});
    }
    // What the banner across the hall shows, as symbol indices.
    std::vector<int> bannerCode() {
        std::vector<int> code;
        for (int i = 0; i < layout().numbered("BannerSymbol"); ++i) {
            code.push_back(symbolShownBy("BannerSymbol" + std::to_string(i)));
        }
        return code;
    }
    void findRacoon() {
        openTheLock();
        use("Rope", "RopeOnBeam");
        h.runFor(0.4f);
        use("Hook", "HookOnRope");
        h.runFor(0.4f);
        use("Fish", "FishByCage");
        ASSERT_TRUE(play.runUntil([&] { return touchable("RacoonFound"); }, 4.0f));
        play.tap("RacoonFound");
    }
    void findGhost() {
        use("Saw", "SawSpot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Ghost"); }, 8.0f));
        play.tap("Ghost");
    }
    void findBug() {
        use("Feather", "SkeletonRibs");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Bug"); }, 6.0f));
        play.tap("Bug");
    }
    FindSteps battleFinds() {
        return {
            {"Key", [&] { findKey(); }},
            {"Lightning", [&] { findLightning(); }},
            {"RacoonFound", [&] { findRacoon(); }},
            {"Ghost", [&] { findGhost(); }},
            {"Bug", [&] { findBug(); }},
        };
    }

    bool waldoSwings() {
        const std::string clip = clipOf("FightWaldo");
        return clip == kRightSwing || clip == kLeftSwing;
    }
    // Waldo's line, then the fight over the location.
    void fightStarts() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.runUntil([&] { return item<game::NarrativeCloud>("WaldoCloud").isOpened(); }, 3.0f));
        ASSERT_TRUE(play.closeCloud("WaldoCloud"));
        waitUntilShown("BattleGame", 2.0f);
        scopeScreenTo({"BattleGame"});
    }
    // A swing is met with a punch when the fist is ready (it breaks the swing off), else with the
    // guard; between swings every ready punch is thrown. Ends once Waldo is down.
    void winTheFight(float maxSeconds = 90.0f) {
        bool metThisSwing = false;
        const double until = e.time().time() + maxSeconds;
        while (clipOf("FightWaldo") != "waldo_battle_fail") {
            ASSERT_FALSE(shown("RestartScreen")) << "the sheriff went down";
            ASSERT_LT(e.time().time(), until) << "Waldo is still up";
            const bool swing = waldoSwings();
            if (!swing) {
                metThisSwing = false;
            }
            if (swing && !metThisSwing) {
                if (touchable("PunchButton")) {
                    play.tapNow("PunchButton");
                    metThisSwing = true;
                } else if (touchable("BlockButton")) {
                    play.tapNow("BlockButton");
                    metThisSwing = true;
                }
            } else if (!swing && touchable("PunchButton")) {
                play.tapNow("PunchButton");
            }
            h.step();
        }
    }
    // After the win the sheriff speaks, Tolvan is freed by a click and thanks the sheriff.
    void freeTolvan() {
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 6.0f)) << "no line after the fight";
        scopeScreenToTheGoal();
        ASSERT_TRUE(play.closeSpeech());
        ASSERT_TRUE(play.runUntil([&] { return touchable("Tolvan"); }, 1.0f));
        play.tap("Tolvan");
        talk("TolvanCloud", 4, false);
    }
    void battleEnds() {
        fightStarts();
        winTheFight();
        freeTolvan();
    }
};

} // namespace test

#pragma once

#include "locations/part2/fbi_storage/GearRules.h"
#include "locations/part2/fbi_storage/SafeCodeControl.h"
#include "locations/part2/fbi_storage/TeabagControl.h"
#include "support/LocationFixture.h"

#include <cmath>
#include <map>
#include <queue>
#include <string>
#include <vector>

namespace test {

// The fewest gear clicks from the rules' states to every gear home, found breadth first; empty
// when none leads there.
inline std::vector<int> gearSolution(const game::GearRules& start) {
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> cameFrom;
    std::queue<std::vector<int>> open;
    open.push(start.states());
    cameFrom[start.states()] = {start.states(), -1};
    while (!open.empty()) {
        const std::vector<int> states = open.front();
        open.pop();
        game::GearRules rules = start;
        rules.setStates(states);
        if (rules.isSolved()) {
            std::vector<int> path;
            for (std::vector<int> s = states; s != start.states(); s = cameFrom[s].first) {
                path.insert(path.begin(), cameFrom[s].second);
            }
            return path;
        }
        for (int g = 0; g < rules.count(); ++g) {
            game::GearRules next = rules;
            next.click(g);
            if (!cameFrom.count(next.states())) {
                cameFrom[next.states()] = {states, g};
                open.push(next.states());
            }
        }
    }
    return {};
}

// The FBI storage's walkthrough: its finds and its ending, played by gestures.
class FBIStorageSteps : public virtual LocationFixture {
protected:
    int gearCount() const { return layout().numbered("Gear"); }
    // The gear set of the layout, in the rules' terms.
    game::GearRules gearRules() const {
        const std::vector<int> dependents = layout().tunableInts("gearDependents");
        const std::vector<int> clockwise = layout().tunableInts("gearClockwise");
        std::vector<game::GearRules::Setup> setups;
        for (int i = 0; i < gearCount(); ++i) {
            setups.push_back(
                {dependents[static_cast<std::size_t>(i)], clockwise[static_cast<std::size_t>(i)] != 0});
        }
        return game::GearRules(setups);
    }
    // The gears as the player sees them: each one's state read from where its red dot is drawn
    // round it (straight up is home).
    game::GearRules gearsSeen() const {
        game::GearRules rules = gearRules();
        const std::vector<int> clockwise = layout().tunableInts("gearClockwise");
        std::vector<int> states;
        for (int i = 0; i < gearCount(); ++i) {
            const glm::vec2 d = play.at("GearMark" + std::to_string(i)) - play.at("Gear" + std::to_string(i));
            const float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 90.0f;
            const int shown = static_cast<int>(std::lround(degrees / game::GearRules::ANGLE_STEP));
            const int direction = game::GearRules::direction(clockwise[static_cast<std::size_t>(i)] != 0);
            states.push_back(((shown * direction) % 6 + 6) % 6);
        }
        rules.setStates(states);
        return rules;
    }
    void openTheGears() {
        play.tap("GearGame");
        ASSERT_TRUE(play.runUntil([&] { return play.shown("MiniGameSkipButton"); }, 3.0f))
            << "the camera closes in on the gears and the overlay shows";
    }
    // Clicks the gears home, reading them from the screen.
    void turnTheGearsHome() {
        const std::vector<int> clicks = gearSolution(gearsSeen());
        ASSERT_FALSE(clicks.empty()) << "the gears start home, or cannot be brought home";
        for (int g : clicks) {
            play.tap("Gear" + std::to_string(g));
        }
    }
    void findLamp() {
        openTheGears();
        turnTheGearsHome();
        waitUntilShown("Lamp", 2.0f);
        h.runFor(1.5f); // the camera draws back
        play.tap("Lamp");
    }
    // The door unlocked (or open already), a click into the doorway walks in under the flash.
    void enterTheRoom() {
        if (play.shown("DoorClosed")) {
            ASSERT_TRUE(play.runUntil([&] { return touchable("DoorClosed"); }, 3.0f)) << "the lock opens";
            play.tap("DoorClosed");
            waitUntilShown("DoorOpened", 2.0f);
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("DoorOpened"); }, 2.0f));
        play.tap("DoorOpened");
        ASSERT_TRUE(play.runUntil([&] { return !shown("MainFirstContainer") && !shown("EnterFX"); }, 4.0f))
            << "the entrance gives way to the room";
    }
    void findPhoto() {
        enterTheRoom();
        play.swipe("Drawer", game::SwipeDirection::down); // the code's page
        h.runFor(0.4f);
        play.swipe("Drawer", game::SwipeDirection::down); // the next one, with the photo
        h.runFor(0.4f);
        play.tap("Photo");
    }
    void findGun() {
        play.swipe("Crate", game::SwipeDirection::right);
        h.runFor(1.0f);
        use("Crowbar", "Crate");
        waitUntilShown("Gun", 1.0f);
        play.tap("Gun");
    }
    void findTeabag() {
        for (int sip = 0; sip < game::TeabagControl::SIPS; ++sip) {
            ASSERT_TRUE(play.runUntil([&] { return touchable("Mug"); }, 3.0f)) << "sip " << sip;
            use("Mug", "Woman");
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("MugToSwipe"); }, 3.0f)) << "the mug is empty";
        play.swipe("MugToSwipe", layout().tunableText("mugSwipe") == "left" ? game::SwipeDirection::left
                                                                            : game::SwipeDirection::right);
        waitUntilShown("Teabag", 1.0f);
        play.tap("Teabag");
    }
    void findFingerprint() {
        if (shown("ShelfOpened")) {
            play.tap("ShelfOpened");
        }
        use("Magnifier", "FingerprintSpot");
        ASSERT_TRUE(play.runUntil([&] { return !shown("Magnifier") && touchable("Fingerprint"); }, 3.0f))
            << "the print shows as the magnifier fades off it";
        play.tap("Fingerprint");
    }
    // Each digit button clicked on to the code written in the drawer.
    void dialTheCode() {
        const auto& code = game::SafeCodeControl::PASSWORD;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::string btn = "SafeBtn" + std::to_string(i);
            for (int n = 0; n < 10 && play.textOf(btn + "Digit") != std::to_string(code[i]); ++n) {
                play.tap(btn);
            }
            ASSERT_EQ(play.textOf(btn + "Digit"), std::to_string(code[i]));
        }
    }
    void findBadge() {
        play.tap("ShelfClosed");
        use("Triangle", "TriangleSlot");
        use("Hexagon", "HexagonSlot");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Safe"); }, 1.0f)) << "both shapes in place";
        play.tap("Safe");
        h.runFor(1.1f); // the zoom: the safe fills the view, the room lies dark around it
        scopeScreenTo({"Safe", "SafeZoomBg"});
        dialTheCode();
        waitUntilShown("Badge", 3.0f);
        h.runFor(1.5f); // the camera draws back
        scopeScreenTo({});
        play.tap("Badge");
    }
    void findEnvelope() {
        play.swipe("PaperRoll", layout().tunableText("paperRollSwipe") == "left"
                                    ? game::SwipeDirection::left
                                    : game::SwipeDirection::right);
        h.runFor(0.8f);
        use("Knife", "ParcelClosed");
        waitUntilShown("Envelope", 2.0f);
        play.tap("Envelope");
    }
    FindSteps storageFinds() {
        return {
            {"Lamp", [&] { findLamp(); }},         {"Photo", [&] { findPhoto(); }},
            {"Gun", [&] { findGun(); }},           {"Teabag", [&] { findTeabag(); }},
            {"Badge", [&] { findBadge(); }},       {"Fingerprint", [&] { findFingerprint(); }},
            {"Envelope", [&] { findEnvelope(); }},
        };
    }
    // Everything found, the locker opens: the torn half goes into the folder and meets the other.
    void joinThePage() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        waitUntilShown("DeckOpened", 1.0f);
        use("PaperHalf", "Folder");
        waitUntilShown("PaperToDrag", 1.0f);
        scopeScreenTo({"FolderZoomed"}); // the open folder covers the room
        use("PaperToDrag", "PaperJoin");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 4.0f)); // the closing line
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test

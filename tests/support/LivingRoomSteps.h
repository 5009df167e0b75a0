#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "support/LocationFixture.h"

#include <string>
#include <utility>

namespace test {

// The living room's walkthrough: its finds and its ending, played by gestures.
class LivingRoomSteps : public virtual LocationFixture {
protected:
    FindSteps livingRoomFinds() {
        return {
            {"Cap",
             [&] {
                 ASSERT_TRUE(play.closeCloud("MomCloud")); // her answer to the opening line
                 play.swipe("BackPack", game::SwipeDirection::up);
                 play.tap("Cap");
             }},
            {"BookFloor",
             [&] {
                 play.tap("BookOnTable");
                 play.tap("BookFloor");
             }},
            {"TargetPaper",
             [&] {
                 for (int i = 0; i < 3; ++i) {
                     play.swipe("BoxWithPapers", game::SwipeDirection::up);
                 }
                 h.runFor(0.8f); // the last paper's jump
                 play.tap("TargetPaper");
             }},
            {"Medal",
             [&] {
                 play.drag("Key", "Shelf");
                 h.runFor(0.3f);
                 play.tap("Medal");
             }},
            {"GrammNotes",
             [&] {
                 play.drag("Disk", "GrammNotes");
                 h.runFor(0.3f);
                 play.tap("GrammNotes");
             }},
            {"Clock",
             [&] {
                 for (int i = 0; i < 7; ++i) {
                     play.tap("Clock");
                 }
             }},
            {"Ticket",
             [&] {
                 play.swipe("Wallpaper", game::SwipeDirection::up);
                 h.runFor(0.9f);
                 play.tap("Ticket");
             }},
            {"Money",
             [&] {
                 play.swipe("PictureOverMoney", game::SwipeDirection::left); // its second direction
                 h.runFor(0.9f);
                 play.tap("Money");
             }},
        };
    }
    // A speech cloud draws over every item of the scene, the picture swung aside included.
    void expectCloudOverTheScene(const std::string& cloud) {
        ASSERT_TRUE(play.runUntil([&] { return play.shown(cloud); }, 5.0f)) << cloud;
        auto key = [](const plat::Renderer& r) {
            return std::pair{plat::SortingLayers::indexOf(r.sortingLayerName()), r.sortingOrder()};
        };
        const plat::GameObject& root = item<game::ItemInter>("PictureOverMoney").gameObject();
        const auto* picture = root.getComponent<plat::Renderer>();
        ASSERT_NE(picture, nullptr);
        const auto* holder = e.findObject(cloud);
        ASSERT_NE(holder, nullptr);
        for (const plat::Renderer* r : holder->getComponentsInChildren<plat::Renderer>()) {
            EXPECT_GT(key(*r), key(*picture)) << pathOf(r->gameObject());
        }
    }
    // The cat purrs, then walks off the screen and is gone, leaving the cassette free; on the TV
    // the boy speaks, then the sheriff, the mother and the sheriff's closing line.
    void theBoyOnTV() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        EXPECT_TRUE(play.shown("Cat"));
        ASSERT_TRUE(play.runUntil([&] { return !play.shown("Cat"); }, 8.0f));
        play.drag("Cassette", "BoyInTV");
        EXPECT_FALSE(play.shown("Cassette"));
        EXPECT_TRUE(plat::Log::contains("ANALYTICS cassette_put_in_TV"));
        expectCloudOverTheScene("BoyCloud");
        ASSERT_TRUE(play.closeCloud("BoyCloud"));
        ASSERT_TRUE(play.closeSpeech());
        expectCloudOverTheScene("MomCloud");
        ASSERT_TRUE(play.closeCloud("MomCloud"));
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test

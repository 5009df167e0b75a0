#pragma once

#include "core/hub/GameManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
#include "interaction/finds/ItemShelf_2.h"
#include "locations/part1/policeroom/ItemLastPolice.h"
#include "locations/part1/policeroom/ItemPaperCrumpled.h"
#include "locations/part1/policeroom/ItemPhonePolice.h"
#include "locations/part1/policeroom/LocPoliceRoom.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/LocationFixture.h"
#include "ui/hints/HintsController.h"
#include "ui/hud/UIItemIcon.h"
#include "ui/menus/PackageMenu.h"
#include "ui/tutorial/LocationForTutorial.h"
#include "ui/tutorial/TutorialManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

// The police room's walkthroughs, played by gestures: a new player's, guided by the tutorial, and
// a later one's from the map, where the phone rings once the desk is tidy.
class PoliceRoomSteps : public virtual LocationFixture {
protected:
    game::LocPoliceRoom* loc = nullptr;
    game::TutorialManager* tm = nullptr;

    FindSteps policeRoomFinds() {
        return {
            {"SheriffBadge", [&] { play.tap("SheriffBadge"); }},
            {"Gun",
             [&] {
                 play.tap("ShelfClosed");
                 play.tap("Gun");
             }},
            {"RecycleBin",
             [&] {
                 play.tap("RecycleBin"); // nothing in it yet: nothing happens
                 play.doubleTap("PaperTop");
                 play.swipe("PaperCrumpled0", game::SwipeDirection::right);
                 h.runFor(1.5f);
                 play.tap("RecycleBin");
             }},
            {"Handcuffs",
             [&] {
                 play.swipe("Hat", game::SwipeDirection::right);
                 h.runFor(1.0f);
                 play.tap("Handcuffs");
             }},
            {"Flower", [&] { play.tap("Flower"); }},
            {"PhoneHandset",
             [&] {
                 // The desk is tidy: the phone rings. Answered, the voice speaks from it; then the
                 // handset is left to take.
                 play.tap("Phone");
                 ASSERT_TRUE(play.closeCloud("PhoneCloud"));
                 waitUntilShown("PhoneHandset", 2.0f);
                 h.runFor(0.3f);
                 play.tap("PhoneHandset");
             }},
            {"Tolvan", [&] { play.tap("Tolvan"); }},
        };
    }
    // The folder flaps open once everything is found; a touch opens it and the closing line
    // follows.
    void openTheFolder() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        h.runFor(0.5f);
        play.tap("Folder");
        h.runFor(1.2f);                  // it opens fully
        ASSERT_TRUE(play.closeSpeech()); // the closing line
    }
    std::vector<std::string> tutorialEvents() {
        std::vector<std::string> out;
        for (const auto& ev : e.system<plat::AnalyticsService>().events()) {
            if (ev.name.rfind("tutorial_", 0) == 0) {
                out.push_back(ev.name);
            }
        }
        return out;
    }

    // The room that runs, and its tutorial.
    void meetTheTutorial() {
        loc = location<game::LocPoliceRoom>();
        ASSERT_NE(loc, nullptr);
        tm = game::TutorialManager::shared();
        ASSERT_NE(tm, nullptr);
    }
    int found() const { return storedMask(); }
    game::LocationForTutorial& tut() { return *loc->gameObject().getComponent<game::LocationForTutorial>(); }
    bool shows(const plat::RectTransform* rt) { return rt && rt->gameObject().activeInHierarchy(); }
    // What the player sees while the tutorial darkens the screen: the tutorial's own canvas and
    // the lit object.
    ScreenCheckOptions litScope(const plat::GameObject& lit) {
        ScreenCheckOptions o;
        o.seenAs = play.screen().seenAs;
        o.scope = {&tm->gameObject(), &lit};
        return o;
    }
    // Until the step has put its hand on screen.
    void untilPrompt() {
        ASSERT_TRUE(play.runUntil([&] { return shows(tm->handTr.get()); }, 10.0f));
    }
    void tapLitIcon() {
        ASSERT_TRUE(play.runUntil([&] { return shows(tm->itemLightUITr.get()); }, 10.0f));
        h.runFor(0.1f);
        play.click(tm->itemLightUITr->gameObject());
    }
    plat::GameObject* crumpledPaper() {
        for (auto* p : loc->gameObject().getComponentsInChildren<game::ItemPaperCrumpled>(false)) {
            if (!p->isPlaced()) {
                return &p->gameObject();
            }
        }
        return nullptr;
    }
    void answerPhone() {
        play.tap("Phone");
        ASSERT_TRUE(play.closeCloud("PhoneCloud"));
        ASSERT_TRUE(play.runUntil([&] { return e.findObject("PhoneHandset") != nullptr; }, 5.0f));
        h.runFor(0.3f);
    }
    bool ringing() { return tut().phone->skAnim->currentAnimationName() == "ringing"; }
    void finishWithTheFolder() {
        auto* folder = dynamic_cast<game::ItemLastPolice*>(loc->lastElementToFindItem.get());
        ASSERT_TRUE(play.runUntil([&] { return folder->skAnim->currentAnimationName() == "2 open"; }, 10.0f));
        bool clue = false;
        loc->locEndedCallback.add([&](game::Location*, bool c) { clue = c; });
        play.tap("Folder");
        EXPECT_EQ(folder->skAnim->currentAnimationName(), "3 open full");
        ASSERT_TRUE(play.runUntil([&] { return folder->skAnim->currentAnimationName() == "4 idle"; }, 5.0f));
        ASSERT_TRUE(play.closeSpeech()); // the closing line
        ASSERT_TRUE(play.runUntil([&] { return clue; }, 5.0f));
    }
    // The red ring round a bar icon rings that icon alone, inside the window, clear of the back
    // button beside it.
    void expectRingRoundTheIconOf(const std::string& findable) {
        auto& found = item<game::Findable>(findable);
        ASSERT_NE(found.uiItemIcon(), nullptr);
        const auto icon = plat::RectTransform::of(found.uiItemIcon()->gameObject()).screenRect();
        const auto ring = tm->itemLightUITr->screenRect();
        const auto window = tm->canvasRT()->screenRect();
        const glm::vec2 iconSize = icon.size();
        EXPECT_LE(ring.size().x, 2.0f * std::max(iconSize.x, iconSize.y));
        EXPECT_GE(ring.size().x, std::max(iconSize.x, iconSize.y));
        EXPECT_LE(glm::distance(ring.center(), icon.center()), 0.25f * ring.size().x);
        EXPECT_GE(ring.min.x, window.min.x - 0.5f);
        EXPECT_GE(ring.min.y, window.min.y - 0.5f);
        EXPECT_LE(ring.max.x, window.max.x + 0.5f);
        EXPECT_LE(ring.max.y, window.max.y + 0.5f);
        const glm::vec2 back =
            bar->backButton->gameObject().getComponent<plat::RectTransform>()->screenRect().center();
        EXPECT_FALSE(back.x >= ring.min.x && back.x <= ring.max.x && back.y >= ring.min.y &&
                     back.y <= ring.max.y);
    }
    // A first run through every guided step, up to the free collection of the last objects; the
    // room shown as a new player's boot leaves it.
    void playGuidedSteps() {
        meetTheTutorial();
        EXPECT_FALSE(e.findObjectOfType<game::PackageMenu>()); // the chooser is not seen
        // The opening monologue waits for the tutorial's set-up.
        EXPECT_TRUE(tm->gameObject().activeInHierarchy());
        EXPECT_FALSE(loc->isTutorialInitFinished);
        ASSERT_TRUE(play.runUntil([&] { return loc->isTutorialInitFinished; }, 2.0f));
        h.runFor(0.2f);
        ASSERT_TRUE(play.closeSpeech());
        EXPECT_EQ(tutorialEvents(), (std::vector<std::string>{"tutorial_started"}));

        // Badge: the icon's circle, the text, then circle and hand on the badge.
        ASSERT_TRUE(play.runUntil([&] { return shows(tm->itemLightUITr.get()); }, 5.0f));
        expectRingRoundTheIconOf("SheriffBadge");
        EXPECT_FALSE(shows(tm->tutTextRt.get()));
        untilPrompt();
        EXPECT_SCREEN_OK(h, litScope(*e.findObject("SheriffBadge")));
        play.tap("SheriffBadge");
        EXPECT_EQ(found(), 1);

        // Gun: open the cabinet, take the gun.
        untilPrompt();
        EXPECT_NE(tm->tutText->text().find("<color=#9A1C00>"), std::string::npos);
        play.tap("ShelfClosed");
        EXPECT_TRUE(tut().shelfBox->isOpened());
        untilPrompt();
        play.tap("Gun");
        EXPECT_EQ(found(), 0b11);

        // The paper: crumple it, throw it into the bin, take the bin.
        untilPrompt();
        play.doubleTap("PaperTop");
        ASSERT_NE(crumpledPaper(), nullptr);
        ASSERT_TRUE(play.runUntil([&] { return shows(tm->itemLightArea.get()); }, 5.0f));
        EXPECT_SCREEN_OK(h, litScope(*crumpledPaper()));
        play.swipe(crumpledPaper()->name(), game::SwipeDirection::right);
        h.runFor(1.5f);
        untilPrompt();
        play.tap("RecycleBin");
        EXPECT_EQ(found(), 0b111);

        // The hint on the handcuffs: the lit icon, then the use-hint button.
        tapLitIcon();
        h.runFor(0.6f); // the icon pops up and its hint panel opens
        ASSERT_TRUE(game::GameManager::shared()->hintsController->currentPanel());
        EXPECT_SCREEN_OK(h, litScope(tm->itemLightUITr->gameObject()));
        tapLitIcon();
        ASSERT_TRUE(play.runUntil([&] { return shows(tm->hintPanelBlocker.get()); }, 3.0f));
        EXPECT_TRUE(game::ResourceManager::shared().IsHintUsedFor(loc, 3));
        ASSERT_TRUE(play.runUntil(
            [&] { return shows(tm->handTr.get()) && tm->tutText->text() == tm->TUT_MOVE_HAT_TEXT; }, 8.0f));
        EXPECT_SCREEN_OK(h, litScope(*e.findObject("Hat")));
        // The hat, then the handcuffs under it.
        play.swipe("Hat", game::SwipeDirection::right);
        h.runFor(1.0f);
        untilPrompt();
        play.tap("Handcuffs");
        EXPECT_EQ(found(), 0b1111);
    }

    // Free collection: the phone rings; answered, the handset shows, and the last objects are
    // taken; the tutorial is over and stored as shown.
    void playTheFreeCollection() {
        ASSERT_TRUE(
            play.runUntil([&] { return tut().phone->skAnim->currentAnimationName() == "ringing"; }, 10.0f));
        EXPECT_SCREEN_OK(h);
        answerPhone();
        play.tap("PhoneHandset");
        play.tap("Flower");
        play.tap("Tolvan");
        h.runFor(0.5f);
        EXPECT_EQ(found(), 0b1111111);
        EXPECT_EQ(game::PlayerPrefs::GetInt(game::TutorialManager::IS_TUT_SHOWN_KEY), 1);
        EXPECT_EQ(tutorialEvents(),
                  (std::vector<std::string>{
                      "tutorial_started", "tutorial_sheriff_badge_collected", "tutorial_shelf_opened",
                      "tutorial_gun_collected", "tutorial_paper_crumpled", "tutorial_paper_thrown",
                      "tutorial_recycle_bin_collected", "tutorial_hint_used", "tutorial_hat_moved",
                      "tutorial_handcuffs_collected", "tutorial_phone_answered", "tutorial_phone_collected",
                      "tutorial_flower_collected", "tutorial_completed"}));
    }
    // A new player's whole visit: every guided step, the free collection and the folder.
    void playTheTutorial() {
        playGuidedSteps();
        if (!HasFatalFailure()) {
            playTheFreeCollection();
        }
        if (!HasFatalFailure()) {
            finishWithTheFolder();
        }
    }
};

} // namespace test

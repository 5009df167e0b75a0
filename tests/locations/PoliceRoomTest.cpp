#include "app/GameBoot.h"
#include "app/GameInitialization.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "interaction/finds/ItemShelf_2.h"
#include "locations/part1/policeroom/ItemLastPolice.h"
#include "locations/part1/policeroom/ItemPaperCrumpled.h"
#include "locations/part1/policeroom/ItemPaperTop.h"
#include "locations/part1/policeroom/ItemPhonePolice.h"
#include "locations/part1/policeroom/ItemRecycleBin.h"
#include "locations/part1/policeroom/LocPoliceRoom.h"
#include "locations/part1/policeroom/PoliceRoomScene.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/ContentDriver.h"
#include "support/FindInTurn.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"
#include "support/SpeechDriver.h"
#include "ui/hints/HintsController.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"
#include "ui/menus/PackageMenu.h"
#include "ui/narrative/NarrativeCloud.h"
#include "ui/tutorial/LocationForTutorial.h"
#include "ui/tutorial/TutorialManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::DataManager;
using game::LocName;
using game::PlayerPrefs;
using game::SwipeDirection;
using game::TutorialManager;

// The police room as the game runs it: on a first run straight from the boot, with the tutorial;
// on a replay from the default map, without it.
class PoliceRoomTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    test::ContentDriver play{h};
    game::LocPoliceRoom* loc = nullptr;
    TutorialManager* tm = nullptr;

    void SetUp() override { play.seeAs(test::seenAsIn(game::policeRoomLayoutPath())); }

    // A new player who has seen the intro: the boot goes to the police room.
    void firstRun() {
        PlayerPrefs::SetInt(game::GameInitialization::IS_CUT_SCENE_SHOW, 1);
        game::bootGame(e);
        ASSERT_TRUE(play.runUntil(
            [&] {
                test::acceptConsentWindow(h);
                return (loc = running()) != nullptr;
            },
            20.0f));
        tm = TutorialManager::shared();
        ASSERT_NE(tm, nullptr);
    }
    game::LocPoliceRoom* running() const {
        game::GameManager* gm = game::GameManager::shared();
        game::Location* l = gm && gm->game() ? gm->game()->location() : nullptr;
        return l && l->gameObject().activeSelf() ? dynamic_cast<game::LocPoliceRoom*>(l) : nullptr;
    }
    game::LocationForTutorial& tut() { return *loc->gameObject().getComponent<game::LocationForTutorial>(); }
    int found() const { return DataManager::GetLocationState(LocName::PoliceRoom); }
    bool isFound(const char* name) {
        plat::GameObject* go = nullptr;
        for (auto* f : loc->gameObject().getComponentsInChildren<game::Findable>(true)) {
            if (f->gameObject().name() == name) {
                go = &f->gameObject();
            }
        }
        return go && go->getComponent<game::Findable>()->isFound();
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
    bool shows(const plat::RectTransform* rt) { return rt && rt->gameObject().activeInHierarchy(); }
    // What the player sees while the tutorial darkens the screen: the tutorial's own canvas and
    // the lit object.
    test::ScreenCheckOptions litScope(const plat::GameObject& lit) {
        test::ScreenCheckOptions o;
        o.seenAs = test::seenAsIn(game::policeRoomLayoutPath());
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
        auto* cloud = loc->gameObject().getComponentsInChildren<game::NarrativeCloud>(true).front();
        test::SpeechDriver speech(h);
        ASSERT_TRUE(speech.closeCloud(*cloud));
        ASSERT_TRUE(play.runUntil([&] { return e.findObject("PhoneHandset") != nullptr; }, 5.0f));
        h.runFor(0.3f);
    }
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
    // A first run through every guided step, up to the free collection of the last objects.
    void playGuidedSteps() {
        firstRun();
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
        play.swipe(crumpledPaper()->name(), SwipeDirection::right);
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
        play.swipe("Hat", SwipeDirection::right);
        h.runFor(1.0f);
        untilPrompt();
        play.tap("Handcuffs");
        EXPECT_EQ(found(), 0b1111);
    }
};

TEST_F(PoliceRoomTest, AFirstRunPlaysTheWholeTutorialByGesturesAndStoresIt) {
    playGuidedSteps();
    // Free collection: the phone rings; answered, the handset shows.
    ASSERT_TRUE(
        play.runUntil([&] { return tut().phone->skAnim->currentAnimationName() == "ringing"; }, 10.0f));
    EXPECT_SCREEN_OK(h);
    answerPhone();
    play.tap("PhoneHandset");
    play.tap("Flower");
    play.tap("Tolvan");
    h.runFor(0.5f);
    EXPECT_EQ(found(), 0b1111111);
    EXPECT_EQ(PlayerPrefs::GetInt(TutorialManager::IS_TUT_SHOWN_KEY), 1);
    EXPECT_EQ(tutorialEvents(),
              (std::vector<std::string>{
                  "tutorial_started", "tutorial_sheriff_badge_collected", "tutorial_shelf_opened",
                  "tutorial_gun_collected", "tutorial_paper_crumpled", "tutorial_paper_thrown",
                  "tutorial_recycle_bin_collected", "tutorial_hint_used", "tutorial_hat_moved",
                  "tutorial_handcuffs_collected", "tutorial_phone_answered", "tutorial_phone_collected",
                  "tutorial_flower_collected", "tutorial_completed"}));

    finishWithTheFolder();
    EXPECT_TRUE(DataManager::IsLocationCompleted(LocName::PoliceRoom));
    // Then the default map, whose back button leads to the chooser.
    ASSERT_TRUE(play.runUntil(
        [&] {
            auto* menu = game::GameManager::shared()->mapMenu.get();
            return menu->currentOpenedMap && menu->currentOpenedMap->isInteractionEnabled;
        },
        20.0f));
}

TEST_F(PoliceRoomTest, AFlowerStillMissingSixSecondsAfterThePhoneIsPointedAt) {
    playGuidedSteps();
    ASSERT_TRUE(
        play.runUntil([&] { return tut().phone->skAnim->currentAnimationName() == "ringing"; }, 10.0f));
    answerPhone();
    play.tap("PhoneHandset");
    h.runFor(5.0f);
    EXPECT_FALSE(shows(tm->itemLightCircle.get()));
    h.runFor(1.5f);
    ASSERT_TRUE(shows(tm->itemLightCircle.get()));
    EXPECT_TRUE(shows(tm->itemLightUITr.get()));
    EXPECT_FALSE(tm->itemLightUITr->gameObject().getComponent<plat::Button>()->isInteractable());
    EXPECT_NE(PlayerPrefs::GetInt(TutorialManager::IS_TUT_SHOWN_KEY), 1);
    EXPECT_SCREEN_OK(h, litScope(*e.findObject("Flower")));
    play.tap("Flower");
    h.runFor(0.2f);
    EXPECT_FALSE(shows(tm->itemLightCircle.get()));
    EXPECT_EQ(PlayerPrefs::GetInt(TutorialManager::IS_TUT_SHOWN_KEY), 1);
    const auto events = tutorialEvents();
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{"tutorial_phone_collected", "tutorial_flower_collected",
                                        "tutorial_completed"}));
}

TEST_F(PoliceRoomTest, AReplayRunsWithoutTheTutorialByGesturesOnly) {
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr); // the tutorial was played before
    ASSERT_TRUE(play.openLocationFromMap(LocName::PoliceRoom));
    loc = running();
    ASSERT_NE(loc, nullptr);
    tm = TutorialManager::shared();
    EXPECT_FALSE(tm->gameObject().activeInHierarchy());
    ASSERT_TRUE(play.closeSpeech());
    h.runFor(2.0f);
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::policeRoomLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    const test::FindSteps steps{
        {"SheriffBadge", [&] { play.tap("SheriffBadge"); }},
        {"Gun",
         [&] {
             play.tap("ShelfClosed");
             play.tap("Gun");
         }},
        {"RecycleBin",
         [&] {
             play.tap("RecycleBin"); // nothing in it yet: nothing happens
             EXPECT_FALSE(isFound("RecycleBin"));
             play.doubleTap("PaperTop");
             play.swipe(crumpledPaper()->name(), SwipeDirection::right);
             h.runFor(1.5f);
             play.tap("RecycleBin");
         }},
        {"Handcuffs",
         [&] {
             play.swipe("Hat", SwipeDirection::right);
             h.runFor(1.0f);
             play.tap("Handcuffs");
         }},
        {"Flower", [&] { play.tap("Flower"); }},
        {"PhoneHandset",
         [&] {
             // Without the tutorial nobody calls: the phone stays silent and the handset hidden.
             EXPECT_NE(tut().phone->skAnim->currentAnimationName(), "ringing");
             tut().phone->startRinging();
             answerPhone();
             play.tap("PhoneHandset");
         }},
        {"Tolvan", [&] { play.tap("Tolvan"); }},
    };
    test::findInTurn(
        h, steps, [&] { return found(); }, screen);
    h.runFor(2.5f);
    finishWithTheFolder();
    // The location's own events only: the phone and the clue.
    EXPECT_EQ(tutorialEvents(), (std::vector<std::string>{"tutorial_phone_answered", "tutorial_clue_found"}));
}

TEST_F(PoliceRoomTest, PapersPastTheBinsRestingPointsFadeAndGoWithTheirTweens) {
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
    ASSERT_TRUE(play.openLocationFromMap(LocName::PoliceRoom));
    loc = running();
    ASSERT_TRUE(play.closeSpeech());
    h.runFor(2.0f);
    auto* top = loc->gameObject().getComponentsInChildren<game::ItemPaperTop>(true).front();
    auto* bin = loc->gameObject().getComponentsInChildren<game::ItemRecycleBin>(true).front();
    const int spots = static_cast<int>(bin->crumplePaperPos.size());
    plat::Handle<plat::GameObject> extra;
    for (int i = 0; i <= spots; ++i) {
        play.doubleTap("PaperTop");
        // Double-tapping again before the paper is thrown makes no second paper.
        play.doubleTap("PaperTop");
        EXPECT_EQ(top->crumpledPaperCounter, i + 1);
        plat::GameObject* paper = crumpledPaper();
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->getComponent<game::ItemPaperCrumpled>()->destroyOnMoveFinish, i >= spots);
        extra = paper;
        play.swipe(paper->name(), SwipeDirection::right);
        h.runFor(1.5f);
    }
    ASSERT_TRUE(extra);
    EXPECT_TRUE(bin->isReadyForCollect());
    ASSERT_TRUE(play.runUntil([&] { return !extra; }, 5.0f));
    EXPECT_EQ(loc->gameObject().getComponentsInChildren<game::ItemPaperCrumpled>(false).size(),
              static_cast<std::size_t>(spots));
}

} // namespace

#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
#include "interaction/finds/ItemShelf_2.h"
#include "locations/part1/policeroom/ItemLastPolice.h"
#include "locations/part1/policeroom/ItemPaperCrumpled.h"
#include "locations/part1/policeroom/ItemPaperTop.h"
#include "locations/part1/policeroom/ItemPhonePolice.h"
#include "locations/part1/policeroom/ItemRecycleBin.h"
#include "locations/part1/policeroom/LocPoliceRoom.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/PoliceRoomSteps.h"
#include "ui/hints/HintsController.h"
#include "ui/hud/UIItemIcon.h"
#include "ui/map/Map.h"
#include "ui/menus/PackageMenu.h"
#include "ui/narrative/NarrativeCloud.h"
#include "ui/tutorial/LocationForTutorial.h"
#include "ui/tutorial/TutorialManager.h"

#include <algorithm>

namespace {

using game::DataManager;
using game::LocName;
using game::PlayerPrefs;
using game::SwipeDirection;
using game::TutorialManager;

// The police room from the default map, the tutorial played before: the phone rings when its
// turn comes, as in the tutorial but without its guidance.
class PoliceRoomVisitTest : public test::PoliceRoomSteps {
protected:
    test::FindSteps everything() { return policeRoomFinds(); }
};

TEST_F(PoliceRoomVisitTest, WalkthroughFindsEverythingByGesturesTheTidyDeskRingsThePhoneAndTheFolderOpens) {
    playThrough(LocName::PoliceRoom, test::Visit::first, everything(), [&] {
        EXPECT_FALSE(TutorialManager::shared()->gameObject().activeInHierarchy()) << "no tutorial now";
        openTheFolder();
    });
    // The location's own events only: the phone and the clue.
    EXPECT_EQ(tutorialEvents(), (std::vector<std::string>{"tutorial_phone_answered", "tutorial_clue_found"}));
}

TEST_F(PoliceRoomVisitTest, TheCompletedPoliceRoomIsPlayedAgainAndItsPhoneRingsAgain) {
    playThrough(LocName::PoliceRoom, test::Visit::replay, everything(), [&] { openTheFolder(); });
}

// The police room as the game runs it: on a first run straight from the boot, with the tutorial;
// on later runs from the default map, without it.
class PoliceRoomTest : public PoliceRoomVisitTest {
protected:
    // A new player who has seen the intro: the boot goes to the police room.
    void firstRun() { openAsNewPlayer(); }
    // From the default map, the tutorial played before.
    void laterRun() {
        open(LocName::PoliceRoom);
        loc = location<game::LocPoliceRoom>();
        ASSERT_NE(loc, nullptr);
        tm = TutorialManager::shared();
        startPlay();
    }
    bool isFound(const char* name) {
        plat::GameObject* go = nullptr;
        for (auto* f : loc->gameObject().getComponentsInChildren<game::Findable>(true)) {
            if (f->gameObject().name() == name) {
                go = &f->gameObject();
            }
        }
        return go && go->getComponent<game::Findable>()->isFound();
    }
};

TEST_F(PoliceRoomTest, AFirstRunPlaysTheWholeTutorialByGesturesAndStoresIt) {
    firstRun();
    playTheTutorial();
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
    firstRun();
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

TEST_F(PoliceRoomTest, PapersPastTheBinsRestingPointsFadeAndGoWithTheirTweens) {
    laterRun();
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

// Without the tutorial the phone rings once the desk is tidy: badge, gun, bin and handcuffs found,
// in whatever order; the flower and the photo do not count.
TEST_F(PoliceRoomTest, ALaterRunRingsThePhoneOnceTheDeskIsTidy) {
    laterRun();
    play.tap("Flower");
    play.tap("Tolvan");
    play.tap("SheriffBadge");
    play.tap("ShelfClosed");
    play.tap("Gun");
    play.swipe("Hat", SwipeDirection::right);
    h.runFor(1.0f);
    play.tap("Handcuffs");
    h.runFor(5.0f);
    EXPECT_FALSE(ringing()) << "the bin is still to be found";
    EXPECT_FALSE(tut().phone->attachedCollider()->enabled());
    play.doubleTap("PaperTop");
    play.swipe("PaperCrumpled0", SwipeDirection::right);
    h.runFor(1.5f);
    play.tap("RecycleBin");
    EXPECT_FALSE(ringing());
    ASSERT_TRUE(play.runUntil([&] { return ringing(); }, 3.0f));
    EXPECT_TRUE(tut().phone->attachedCollider()->enabled());
}

// The desk was tidied on an earlier visit that was left: the phone rings soon after the start.
TEST_F(PoliceRoomTest, AVisitWithTheDeskTidiedBeforeRingsSoonAfterItsStart) {
    open(LocName::PoliceRoom, test::Visit::first,
         [] { PlayerPrefs::SetInt(DataManager::locationStateKey(LocName::PoliceRoom), 0b1111); });
    loc = location<game::LocPoliceRoom>();
    ASSERT_NE(loc, nullptr);
    EXPECT_FALSE(ringing()) << "not before the opening line is closed";
    startPlay();
    ASSERT_TRUE(play.runUntil([&] { return ringing(); }, 3.0f));
}

// Answered, the phone stops ringing and shaking at once; only the handset waits for the voice's
// cloud to close.
TEST_F(PoliceRoomTest, AnAnsweredPhoneFallsSilentAtOnceAndTheHandsetWaitsForTheCloud) {
    open(LocName::PoliceRoom, test::Visit::first,
         [] { PlayerPrefs::SetInt(DataManager::locationStateKey(LocName::PoliceRoom), 0b1111); });
    loc = location<game::LocPoliceRoom>();
    startPlay();
    ASSERT_TRUE(play.runUntil([&] { return ringing(); }, 3.0f));
    auto* source = tut().phone->gameObject().getComponent<plat::AudioSource>();
    ASSERT_TRUE(source->isPlaying());
    play.tap("Phone");
    EXPECT_TRUE(item<game::NarrativeCloud>("PhoneCloud").isOpened());
    EXPECT_EQ(tut().phone->skAnim->currentAnimationName(), "ringing2"); // held still
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(play.shown("PhoneHandset"));
    ASSERT_TRUE(play.closeCloud("PhoneCloud"));
    EXPECT_TRUE(play.shown("PhoneHandset"));
    EXPECT_EQ(tutorialEvents(), (std::vector<std::string>{"tutorial_phone_answered"}));
}

} // namespace

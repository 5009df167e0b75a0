#include "app/GameInitialization.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "services/UserConsentManager.h"
#include "support/ArcadeSteps.h"
#include "support/BackyardCodeItemSteps.h"
#include "support/BackyardSteps.h"
#include "support/BedRoomSteps.h"
#include "support/BunkerSteps.h"
#include "support/FestCitySteps.h"
#include "support/FestivalCodeItemSteps.h"
#include "support/ForestCodeItemSteps.h"
#include "support/ForestSteps.h"
#include "support/GarageCodeItemSteps.h"
#include "support/GarageSteps.h"
#include "support/LivingRoomSteps.h"
#include "support/OldManYardSteps.h"
#include "support/PoliceRoomSteps.h"
#include "support/SchoolCodeItemSteps.h"
#include "support/SchoolSteps.h"
#include "ui/dialogs/PartCompletedDialog.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/map/Map.h"
#include "ui/map/MapIcon.h"
#include "ui/menus/PackageMenu.h"

#include <optional>

namespace {

using game::DataManager;
using game::LocName;
using game::MapType;

// A location of a run: what there is to find, and the goal's chain.
struct Leg {
    LocName loc;
    test::FindSteps finds;
    std::function<void()> goal;
};

// What a player's run checks between locations: what each one stored, and what the map shows
// when it comes back.
class StoryRun : public virtual test::LocationFixture {
protected:
    // A location played from its icon on the map the last one returned to (the first one on the
    // map the game boots to, with the progress stored before it): its opening line, its finds in
    // turn, its goal's chain and the end on the map.
    void played(LocName loc, const test::FindSteps& finds, const std::function<void()>& goal,
                test::Visit visit = test::Visit::first) {
        SCOPED_TRACE(std::string("playing ") + std::string(game::toString(loc)));
        EXPECT_FALSE(DataManager::IsLocationCompleted(loc)) << "done before it was played";
        if (gm) {
            openNext(loc, visit);
        } else {
            open(loc, visit);
        }
        ASSERT_FALSE(HasFatalFailure());
        startPlay(visit == test::Visit::second ? std::vector<std::string>{"KeysPanel"}
                                               : std::vector<std::string>{});
        findInTurn(finds);
        ASSERT_FALSE(HasFatalFailure());
        goal();
        ASSERT_FALSE(HasFatalFailure());
        endsOnTheMap();
        storedAsPlayed(static_cast<int>(finds.size()));
    }
    // Completed, with every findable stored as found.
    void storedAsPlayed(int finds) {
        EXPECT_TRUE(DataManager::IsLocationCompleted(name()));
        const int all = (1 << finds) - 1;
        EXPECT_EQ(storedMask() & all, all) << "every findable stored as found";
    }

    game::MapIcon* iconOf(LocName loc) {
        for (auto& icon : maps->currentOpenedMap->icons) {
            if (icon && icon->locName == loc) {
                return icon.get();
            }
        }
        return nullptr;
    }
    // Back on the map of that type, once it takes clicks: the location just done (when that map
    // holds it) shows as completed, the next one is unlocked with its sound and shows as the one
    // to play, and the one after it, if that map holds one, is still locked.
    void mapShowsDoneAndNext(MapType type, std::optional<LocName> done, LocName next) {
        SCOPED_TRACE(std::string("the map before ") + std::string(game::toString(next)));
        ASSERT_TRUE(play.runUntil(
            [&] { return maps->currentOpenedMap && maps->currentOpenedMap->isInteractionEnabled; }, 15.0f))
            << "the map never takes clicks again";
        ASSERT_EQ(maps->mapType, type);
        closeTheRateDialog(done == LocName::FestCity);
        if (done) {
            game::MapIcon* completed = iconOf(*done);
            ASSERT_NE(completed, nullptr);
            EXPECT_TRUE(completed->completedMark->activeSelf());
            EXPECT_FALSE(completed->lockedMark->activeSelf());
            EXPECT_EQ(completed->skAnim->currentAnimationName(), completed->COMPLETED_IDLE());
        }
        EXPECT_EQ(maps->currentOpenedMap->GetActiveLocName(), static_cast<int>(next));
        EXPECT_EQ(timesPlayed("mapIconUnlocked"), ++unlocks_) << "the next icon unlocked as the map showed";
        game::MapIcon* open = iconOf(next);
        ASSERT_NE(open, nullptr);
        EXPECT_FALSE(open->lockedMark->activeSelf());
        EXPECT_FALSE(open->completedMark->activeSelf());
        EXPECT_TRUE(open->btn->isInteractable());
        EXPECT_EQ(open->skAnim->currentAnimationName(), open->ACTIVE_IDLE());
        if (game::MapIcon* after = iconOf(static_cast<LocName>(static_cast<int>(next) + 1))) {
            EXPECT_TRUE(after->lockedMark->activeSelf()) << "the icon after the next one is locked";
            EXPECT_FALSE(after->btn->isInteractable());
        }
    }

    // The player looks at the map for a moment; where the game asks for a rating, its dialog drops
    // in over the map and the player closes it.
    void closeTheRateDialog(bool asked) {
        h.runFor(1.0f);
        auto* dialog = e.findObjectOfType<game::RateDialog>();
        ASSERT_EQ(dialog != nullptr, asked) << "the rating is asked after the festival town only";
        if (!dialog) {
            return;
        }
        ASSERT_TRUE(play.runUntil([&] { return dialog->isSettled(); }, 5.0f));
        play.click(test::nodeNamed(dialog->gameObject(), "CloseButton").gameObject());
        ASSERT_TRUE(play.runUntil([&] { return !e.findObjectOfType<game::RateDialog>(); }, 5.0f));
    }

private:
    int unlocks_ = 0;
};

// Story part 1 as a new player plays it in one run from a fresh data folder: the consent window,
// the intro and the tutorial in the police room, then each location opened from its icon on the
// map in turn, to the old man's yard and the garage.
class StoryPartOneTest : public StoryRun,
                         public test::PoliceRoomSteps,
                         public test::BackyardSteps,
                         public test::LivingRoomSteps,
                         public test::BedRoomSteps,
                         public test::SchoolSteps,
                         public test::ForestSteps,
                         public test::ArcadeSteps,
                         public test::FestCitySteps,
                         public test::OldManYardSteps,
                         public test::GarageSteps {};

TEST_F(StoryPartOneTest, ANewPlayerPlaysEveryLocationInMapOrderFromTheTutorialToTheGarage) {
    EXPECT_FALSE(game::PlayerPrefs::HasKey(game::GameInitialization::IS_CUT_SCENE_SHOW));
    openOnAFirstStart();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(game::UserConsentManager::HasUserConsent());
    EXPECT_EQ(game::PlayerPrefs::GetInt(game::GameInitialization::IS_CUT_SCENE_SHOW), 1);
    playTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    endsOnTheMap();
    storedAsPlayed(static_cast<int>(policeRoomFinds().size()));

    const std::vector<Leg> story{
        {LocName::Backyard, backyardFinds(), [&] { theBoyEndsTheYard(); }},
        {LocName::LivingRoom, livingRoomFinds(), [&] { theBoyOnTV(); }},
        {LocName::BedRoom, bedRoomFinds(), [&] { openThePortal(); }},
        {LocName::School, schoolFinds(), [&] { cleanTheBoard(); }},
        {LocName::Forest, forestFinds(), [&] { catchTheTicket(); }},
        {LocName::Arcade, arcadeFinds(), [&] { pullTheVeil(); }},
        {LocName::FestCity, festCityFinds(), [&] { stormAndPortal(); }},
        {LocName::OldManYard, yardFinds(), [&] { intoTheGarage(); }},
        {LocName::Garage, garageFinds(), [&] { billyGivesUp(); }},
    };
    LocName done = LocName::PoliceRoom;
    for (const Leg& next : story) {
        mapShowsDoneAndNext(MapType::MapDefault, done, next.loc);
        ASSERT_FALSE(HasFatalFailure());
        played(next.loc, next.finds, next.goal);
        ASSERT_FALSE(HasFatalFailure());
        done = next.loc;
    }
    EXPECT_EQ(timesPlayed("garageBillyArrest"), 1);
    // The part is over: the map says so, and its dialog's close leads to the part chooser.
    game::PartCompletedDialog* over = nullptr;
    ASSERT_TRUE(play.runUntil(
        [&] {
            over = e.findObjectOfType<game::PartCompletedDialog>();
            return over && over->isSettled();
        },
        15.0f));
    EXPECT_EQ(over->partData().mapType, MapType::MapDefault);
    EXPECT_EQ(maps->mapType, MapType::MapDefault);
    EXPECT_FALSE(maps->currentOpenedMap->isInteractionEnabled);
    game::MapIcon* garage = iconOf(LocName::Garage);
    ASSERT_NE(garage, nullptr);
    EXPECT_TRUE(garage->completedMark->activeSelf());
    play.click(test::nodeNamed(over->gameObject(), "CloseButton").gameObject());
    ASSERT_TRUE(play.runUntil([&] { return e.findObjectOfType<game::PackageMenu>() != nullptr; }, 15.0f));
    EXPECT_FALSE(maps->gameObject().activeSelf());
    for (int i = 0; i <= static_cast<int>(LocName::Garage); ++i) {
        EXPECT_TRUE(DataManager::IsLocationCompleted(static_cast<LocName>(i))) << i;
    }
}

// The hunt for the five code items as a player plays it, the bunker's first visit over: each
// code-item scene opened in turn from the code-item map, then the bunker's second visit from the
// story map.
class CodeItemHuntTest : public StoryRun,
                         public test::BackyardCodeItemSteps,
                         public test::SchoolCodeItemSteps,
                         public test::ForestCodeItemSteps,
                         public test::FestivalCodeItemSteps,
                         public test::GarageCodeItemSteps,
                         public test::BunkerSteps {
protected:
    static int codeItems() { return game::PlayerPrefs::GetInt(DataManager::ALL_CODE_ITEMS_KEY); }
};

TEST_F(CodeItemHuntTest, TheFiveCodeItemScenesPlayInMapOrderAndTheBunkersSecondVisitEndsThePart) {
    // A code-item scene has nothing to find but its code item.
    const std::vector<Leg> hunt{
        {LocName::CI_Backyard, {}, [&] { takeTheEnvelopesCodeItem(); }},
        {LocName::CI_School, {}, [&] { giveTheTeacherHerGlasses(); }},
        {LocName::CI_Forest, {}, [&] { lightTheBoxAndFillTheBoard(); }},
        {LocName::CI_Festival, {}, [&] { winTheTicket(); }},
        {LocName::CI_Garage, {}, [&] { typeOutTheCodeItem(); }},
    };
    for (std::size_t i = 0; i < hunt.size(); ++i) {
        const LocName loc = hunt[i].loc;
        // The first boots the game to the code-item map, with the story done to the laboratory
        // and the bunker's first visit stored.
        if (i > 0) {
            mapShowsDoneAndNext(MapType::MapCodeItem, hunt[i - 1].loc, loc);
            ASSERT_FALSE(HasFatalFailure());
        }
        played(loc, hunt[i].finds, hunt[i].goal);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(codeItems(), (1 << (i + 1)) - 1) << "each scene stores its own code item";
        EXPECT_FALSE(DataManager::IsLocationCompleted(LocName::Bunker));
    }
    // The hunt over, the story map again, with the bunker to play.
    mapShowsDoneAndNext(MapType::MapDefault, std::nullopt, LocName::Bunker);
    ASSERT_FALSE(HasFatalFailure());
    played(
        LocName::Bunker, {}, [&] { solveThePanelAndGoThroughThePortal(); }, test::Visit::second);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(storedMask(), 255) << "the first visit's finds kept";
    EXPECT_EQ(maps->mapType, MapType::MapDefault);
}

} // namespace

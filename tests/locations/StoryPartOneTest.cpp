#include "app/GameInitialization.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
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
#include "support/StoryRun.h"
#include "ui/dialogs/PartCompletedDialog.h"
#include "ui/map/Map.h"
#include "ui/map/MapIcon.h"
#include "ui/menus/PackageMenu.h"

#include <optional>

namespace {

using game::DataManager;
using game::LocName;
using game::MapType;

using test::Leg;
using test::StoryRun;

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
    const test::StoredProgress partOver = playedTo(LocName::Garage);
    ratingAskedAfter = {LocName::FestCity};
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
    playInMapOrder(MapType::MapDefault, LocName::PoliceRoom, story, true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(timesPlayed("garageBillyArrest"), 1);
    // The part is over: the map says so, and its dialog's close leads to the part chooser.
    game::PartCompletedDialog* over = partCompletedDialogShows(MapType::MapDefault);
    ASSERT_NE(over, nullptr);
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
    // The folder the second part's run starts from is this one.
    EXPECT_EQ(storedProgress(), partOver);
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
    const test::StoredProgress partOver = playedTo(LocName::Bunker);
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
    // The part is over: the map tells of the third part, and what the hunt and the bunker stored
    // is what the third part's run starts from.
    ASSERT_NE(partCompletedDialogShows(MapType::MapPart_3), nullptr);
    const test::StoredProgress stored = storedProgress();
    const auto valueOf = [](const test::StoredProgress& progress, const std::string& key) {
        const auto it = progress.find(key);
        return it == progress.end() ? 0 : it->second;
    };
    std::vector<std::string> huntKeys{
        DataManager::ALL_CODE_ITEMS_KEY, DataManager::CODE_ITEMS_IN_PROGRESS_FLAG_KEY,
        game::Map::prevLastLocKey(MapType::MapCodeItem), game::Map::prevLastLocKey(MapType::MapDefault),
        std::string(DataManager::PART_OVER_DIALOG_SHOWN) + std::string(game::toString(MapType::MapPart_3))};
    for (int i = static_cast<int>(LocName::Bunker); i <= static_cast<int>(LocName::CI_Garage); ++i) {
        huntKeys.push_back(DataManager::locationStateKey(static_cast<LocName>(i)));
        huntKeys.push_back(DataManager::locationCompletedKey(static_cast<LocName>(i)));
    }
    for (const std::string& key : huntKeys) {
        EXPECT_EQ(valueOf(stored, key), valueOf(partOver, key)) << key;
    }
}

} // namespace

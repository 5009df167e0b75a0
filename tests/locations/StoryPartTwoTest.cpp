#include "support/CodeItemHunt.h"
#include "support/FBIStorageSteps.h"
#include "support/InterrogationSteps.h"
#include "support/LaboratorySteps.h"
#include "support/LibrarySteps.h"
#include "support/MentalHospitalSteps.h"
#include "support/PowerPlantSteps.h"
#include "support/VelmiraHouseSteps.h"

#include <vector>

namespace {

using game::DataManager;
using game::LocName;
using game::MapType;

// Story part 2 as a player plays it once part 1 is over: the part's cell of the chooser opens the
// story map, where each location is opened from its icon in turn.
class StoryPartTwoTest : public test::CodeItemHunt,
                         public test::InterrogationSteps,
                         public test::PowerPlantSteps,
                         public test::LibrarySteps,
                         public test::VelmiraHouseSteps,
                         public test::MentalHospitalSteps,
                         public test::FBIStorageSteps,
                         public test::LaboratorySteps {};

TEST_F(StoryPartTwoTest, FromThePartChooserEveryLocationPlaysInMapOrderFromTheInterrogationRoom) {
    store(playedTo(LocName::Garage));
    ratingAskedAfter = {LocName::VelmiraHouse};
    followAskedAfter = {LocName::FBIStorage};
    openPartMap(1);
    ASSERT_FALSE(HasFatalFailure());

    // In map order; the part's later locations join as lines of their own.
    const std::vector<test::Leg> part{
        {LocName::Interrogation, interrogationFinds(), [&] { questionHim(); }},
        {LocName::PowerPlant, powerPlantFinds(false), [&] { takeSimonsCode(); },
         [&] { mendTheCable(false); }},
        {LocName::Library, libraryFinds(), [&] { readTheName(); }},
        {LocName::VelmiraHouse, velmiraHouseFinds(), [&] { showHimThePhoto(); }},
        {LocName::MentalHospital, hospitalFinds(), [&] { beatVelmira(); }},
        {LocName::FBIStorage, storageFinds(), [&] { joinThePage(); }},
        {LocName::Laboratory, laboratoryFinds(), [&] { blowTheHatch(); }},
    };
    // The interrogation room was opened as the garage's end came back to the map.
    playThePart(MapType::MapDefault, LocName::Garage, part);
    ASSERT_FALSE(HasFatalFailure());

    // The bunker's first visit: its finds and the tape, which sends the sheriff on the hunt
    // without the clue; the code-item map comes next.
    {
        SCOPED_TRACE("the bunker's first visit");
        openNext(LocName::Bunker);
        ASSERT_FALSE(HasFatalFailure());
        startPlay();
        findInTurn(bunkerFinds());
        ASSERT_FALSE(HasFatalFailure());
        playTheTapeToTheHunt();
        ASSERT_FALSE(HasFatalFailure());
        endsOnTheMap(false);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(DataManager::IsLocationCompleted(LocName::Bunker));
        EXPECT_EQ(storedMask(), 255) << "every find stored";
    }
    huntTheCodeItemsAndEndThePart(true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(storedProgress(), playedTo(LocName::Bunker)) << "what the part stored, and nothing more";
}

} // namespace

#include "support/InterrogationSteps.h"
#include "support/LibrarySteps.h"
#include "support/MentalHospitalSteps.h"
#include "support/PowerPlantSteps.h"
#include "support/StoryRun.h"
#include "support/VelmiraHouseSteps.h"

#include <vector>

namespace {

using game::LocName;
using game::MapType;

// Story part 2 as a player plays it once part 1 is over: the part's cell of the chooser opens the
// story map, where each location is opened from its icon in turn.
class StoryPartTwoTest : public test::StoryRun,
                         public test::InterrogationSteps,
                         public test::PowerPlantSteps,
                         public test::LibrarySteps,
                         public test::VelmiraHouseSteps,
                         public test::MentalHospitalSteps {};

TEST_F(StoryPartTwoTest, FromThePartChooserEveryLocationPlaysInMapOrderFromTheInterrogationRoom) {
    store(playedTo(LocName::Garage));
    ratingAskedAfter = {LocName::VelmiraHouse};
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
    };
    // The interrogation room was opened as the garage's end came back to the map.
    playThePart(MapType::MapDefault, LocName::Garage, part);
}

} // namespace

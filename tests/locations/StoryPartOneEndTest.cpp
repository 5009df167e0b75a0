#include "core/progress/DataManager.h"
#include "support/GarageSteps.h"
#include "support/OldManYardSteps.h"

namespace {

// The end of story part 1 in one run, as a player plays it: the festival town done, the old
// man's yard and then the garage, each opened from its icon on the map the last one returned to.
class StoryPartOneEndTest : public test::OldManYardSteps, public test::GarageSteps {
protected:
    void played(const test::FindSteps& finds, const std::function<void()>& goal) {
        startPlay();
        findInTurn(finds);
        goal();
        endsOnTheMap();
        const int all = (1 << finds.size()) - 1;
        EXPECT_EQ(storedMask() & all, all) << "every findable stored as found";
    }
};

TEST_F(StoryPartOneEndTest, TheYardAndTheGaragePlayInMapOrderAndEndThePart) {
    open(game::LocName::OldManYard);
    played(yardFinds(), [&] { intoTheGarage(); });
    EXPECT_FALSE(game::DataManager::IsLocationCompleted(game::LocName::Garage));
    EXPECT_EQ(maps->mapType, game::MapType::MapDefault);
    EXPECT_TRUE(gm->mapMenu->gameObject().activeSelf());

    openNext(game::LocName::Garage);
    played(garageFinds(), [&] { billyGivesUp(); });
    EXPECT_TRUE(game::DataManager::IsLocationCompleted(game::LocName::OldManYard));
    EXPECT_EQ(maps->mapType, game::MapType::MapDefault);
    EXPECT_EQ(timesPlayed("garageBillyArrest"), 1);
}

} // namespace

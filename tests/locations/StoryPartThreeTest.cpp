#include "support/BattleSteps.h"
#include "support/CellarSteps.h"
#include "support/ClockTowerSteps.h"
#include "support/DeathSquareSteps.h"
#include "support/DungeonSteps.h"
#include "support/ForestEdgeSteps.h"
#include "support/GoingHomeSteps.h"
#include "support/MercadoSteps.h"
#include "support/RadadSteps.h"
#include "support/ReunionSteps.h"
#include "support/SecretStairsSteps.h"
#include "support/StoneHouseSteps.h"
#include "support/StoryRun.h"
#include "support/TunnelSteps.h"
#include "ui/dialogs/LirriPromoDialog.h"
#include "ui/map/Map.h"
#include "ui/menus/PackageMenu.h"

#include <optional>
#include <vector>

namespace {

using game::LocName;
using game::MapType;

// Story part 3 as a player plays it once part 2 is over: the part's cell of the chooser opens its
// own map, where each location is opened from its icon in turn.
class StoryPartThreeTest : public test::StoryRun,
                           public test::ForestEdgeSteps,
                           public test::StoneHouseSteps,
                           public test::RadadSteps,
                           public test::CellarSteps,
                           public test::MercadoSteps,
                           public test::ClockTowerSteps,
                           public test::DungeonSteps,
                           public test::DeathSquareSteps,
                           public test::SecretStairsSteps,
                           public test::BattleSteps,
                           public test::TunnelSteps,
                           public test::GoingHomeSteps,
                           public test::ReunionSteps {};

TEST_F(StoryPartThreeTest, FromThePartChooserEveryLocationPlaysInMapOrderFromTheForestEdgeToTheStorysEnd) {
    store(playedTo(LocName::Bunker));
    ratingAskedAfter = {LocName::Battle};
    openPartMap(2);
    ASSERT_FALSE(HasFatalFailure());

    // In map order, to the story's end.
    const std::vector<test::Leg> part{
        {LocName::ForestEdge, forestEdgeFinds(), [&] { takeTheBearsCap(); }},
        {LocName::StoneHouse, stoneHouseFinds(), [&] { openTheDoor(); }},
        {LocName::Radad, radadFinds(), [&] { dreamAndTalk(); }},
        {LocName::Cellar, cellarFinds(), [&] { exchange(); }},
        {LocName::Mercado, mercadoFinds(), [&] { weighForTheMap(); }},
        {LocName::ClockTower, clockTowerFinds(), [&] { takeWaldosTicket(); }},
        {LocName::Dungeon, dungeonFinds(), [&] { freeWaldo(); }, [&] { waldoCallsOut(); }},
        {LocName::DeathSquare, deathSquareFinds(), [&] { openRadadsGate(); }},
        {LocName::SecretStairs, secretStairsFinds(), [&] { openTheWoodDoor(); }},
        // The sheriff's first line is closed as the opening one; the talk goes on from Waldo.
        {LocName::Battle, battleFinds(), [&] { battleEnds(); }, [&] { talk("WaldoCloud", 3, false); }},
        // The same with Tolvan, whose bomb and light puzzle open the way out.
        {LocName::Tunnel, tunnelFinds(), [&] { tunnelWayOut(); }, [&] { tunnelArrival(); }},
        {LocName::GoingHome, goingHomeFinds(), [&] { goingHome(); }},
        {LocName::Reunion, reunionFinds(), [&] { theStoryEnds(); }},
    };
    // The map is new to the player, its first location open from the start.
    playInMapOrder(MapType::MapPart_3, std::nullopt, part, false);
    ASSERT_FALSE(HasFatalFailure());

    // The story is over: the map announces the next part, and its dialog leads to the chooser.
    game::LirriPromoDialog* next = nullptr;
    ASSERT_TRUE(play.runUntil(
        [&] {
            next = e.findObjectOfType<game::LirriPromoDialog>();
            return next && next->isSettled();
        },
        15.0f))
        << "the end of the story announces no next part";
    EXPECT_FALSE(maps->currentOpenedMap->isInteractionEnabled);
    play.click(test::nodeNamed(next->gameObject(), "CloseButton").gameObject());
    ASSERT_TRUE(play.runUntil([&] { return e.findObjectOfType<game::PackageMenu>() != nullptr; }, 15.0f));
    test::StoredProgress expected = playedTo(LocName::Reunion);
    expected["is_part_over_dialog_shown_NextPartComing"] = 1;
    EXPECT_EQ(storedProgress(), expected) << "what the story stored, and nothing more";
}

} // namespace

#pragma once

#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "support/BackyardCodeItemSteps.h"
#include "support/BunkerSteps.h"
#include "support/FestivalCodeItemSteps.h"
#include "support/ForestCodeItemSteps.h"
#include "support/GarageCodeItemSteps.h"
#include "support/SchoolCodeItemSteps.h"
#include "support/StoryRun.h"

#include <optional>
#include <vector>

namespace test {

// The end of story part 2 as a player plays it once the bunker's first visit sent the sheriff on
// the hunt: each code-item scene from the code-item map in turn, then the bunker's second visit
// from the story map.
class CodeItemHunt : public StoryRun,
                     public BackyardCodeItemSteps,
                     public SchoolCodeItemSteps,
                     public ForestCodeItemSteps,
                     public FestivalCodeItemSteps,
                     public GarageCodeItemSteps,
                     public BunkerSteps {
protected:
    static int codeItems() { return game::PlayerPrefs::GetInt(game::DataManager::ALL_CODE_ITEMS_KEY); }

    // The hunt and the bunker's second visit, to the dialog that closes the part. fromTheMap: the
    // run played the bunker's first visit from the story map and the code-item map shows already;
    // else the game boots to the first scene with the hunt stored.
    void huntTheCodeItemsAndEndThePart(bool fromTheMap) {
        using game::LocName;
        using game::MapType;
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
            if (i > 0 || fromTheMap) {
                mapShowsDoneAndNext(MapType::MapCodeItem,
                                    i > 0 ? std::optional<LocName>(hunt[i - 1].loc) : std::nullopt, loc,
                                    i > 0);
                ASSERT_FALSE(HasFatalFailure());
            }
            played(loc, hunt[i].finds, hunt[i].goal);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(codeItems(), (1 << (i + 1)) - 1) << "each scene stores its own code item";
            EXPECT_FALSE(game::DataManager::IsLocationCompleted(LocName::Bunker));
        }
        // The hunt over, the story map again, with the bunker to play: its icon unlocks as the map
        // shows unless this run saw it open before the hunt.
        mapShowsDoneAndNext(MapType::MapDefault, std::nullopt, LocName::Bunker, !fromTheMap);
        ASSERT_FALSE(HasFatalFailure());
        played(
            LocName::Bunker, {}, [&] { solveThePanelAndGoThroughThePortal(); }, Visit::second);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(storedMask(), 255) << "the first visit's finds kept";
        EXPECT_EQ(maps->mapType, MapType::MapDefault);
        // The part is over: the map tells of the third part.
        ASSERT_NE(partCompletedDialogShows(MapType::MapPart_3), nullptr);
    }
};

} // namespace test

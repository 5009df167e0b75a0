#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "support/ArcadePreqSteps.h"
#include "support/BedRoomPreqSteps.h"
#include "support/BunkerPreqSteps.h"
#include "support/LaboratoryPreqSteps.h"
#include "support/LibraryPreqSteps.h"
#include "support/SceneLookup.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/map/Map.h"
#include "ui/map/MapIcon.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using game::LocName;

// The whole prequel in one run, as a player plays it: each location opened from its icon on the
// prequel map the last one returned to, played by gestures to its end.
class PrequelPlayedThroughTest : public test::LibraryPreqSteps,
                                 public test::BedRoomPreqSteps,
                                 public test::ArcadePreqSteps,
                                 public test::LaboratoryPreqSteps,
                                 public test::BunkerPreqSteps {
protected:
    struct Visit {
        LocName name;
        test::FindSteps finds;
        std::function<void()> goal;
    };

    void played(const Visit& v) {
        SCOPED_TRACE(game::toString(v.name));
        startPlay();
        findInTurn(v.finds);
        v.goal();
        endsOnTheMap();
        const int all = (1 << v.finds.size()) - 1;
        EXPECT_EQ(storedMask(), all) << "every findable stored as found, nothing more";
    }
    const game::MapIcon* iconOf(LocName name) const {
        const game::Map* map = maps->currentOpenedMap.get();
        for (const auto& icon : map ? map->icons : std::vector<plat::Handle<game::MapIcon>>{}) {
            if (icon && icon->locName == name) {
                return icon.get();
            }
        }
        return nullptr;
    }
    // The map asks for a rating once the arcade street is done and the laboratory not yet; the
    // player closes it.
    bool rateDialogShown() const {
        const game::RateDialog* d = e.findObjectOfType<game::RateDialog>();
        return d && d->gameObject().activeInHierarchy();
    }
    void closeTheRateDialog() {
        ASSERT_TRUE(play.runUntil([&] { return rateDialogShown(); }, 5.0f)) << "no rate dialog";
        game::RateDialog& dialog = *e.findObjectOfType<game::RateDialog>();
        // Its buttons take touches once it has dropped in.
        ASSERT_TRUE(play.runUntil([&] { return !dialog.raycastBlocker->activeSelf(); }, 5.0f));
        play.click(test::nodeNamed(dialog.gameObject(), "CloseButton").gameObject());
        EXPECT_TRUE(play.runUntil([&] { return !rateDialogShown(); }, 3.0f));
    }
    // Back on the prequel map, once it takes clicks again: the locations played so far are done and
    // the next one is open.
    void backOnTheMap(const std::vector<Visit>& visits, std::size_t done) {
        ASSERT_TRUE(play.runUntil(
            [&] { return maps->currentOpenedMap && maps->currentOpenedMap->isInteractionEnabled; }, 15.0f));
        EXPECT_EQ(maps->mapType, game::MapType::MapPartPrequel);
        EXPECT_EQ(maps->currentOpenedMap->mapType(), game::MapType::MapPartPrequel);
        for (std::size_t i = 0; i < visits.size(); ++i) {
            const LocName name = visits[i].name;
            SCOPED_TRACE(game::toString(name));
            EXPECT_EQ(game::DataManager::IsLocationCompleted(name), i <= done);
            const game::MapIcon* icon = iconOf(name);
            ASSERT_NE(icon, nullptr) << "no icon on the prequel map";
            EXPECT_EQ(icon->completedMark->activeSelf(), i <= done);
            EXPECT_EQ(icon->lockedMark->activeSelf(), i > done + 1) << "only the next one opens";
        }
    }
};

TEST_F(PrequelPlayedThroughTest, TheFivePrequelLocationsPlayInMapOrderToTheBunkersCassette) {
    const std::vector<Visit> visits{
        {LocName::Preq_Library, libraryPreqFinds(), [&] { openTheBook(); }},
        {LocName::Preq_BedRoom, bedRoomPreqFinds(), [&] { uncoverTheBook(); }},
        {LocName::Preq_Arcade, arcadePreqFinds(), [&] { talkAtTheDoor(); }},
        {LocName::Preq_Laboratory, laboratoryPreqFinds(), [&] { openTheBox(); }},
        {LocName::Preq_Bunker, bunkerPreqFinds(), [&] { playTheCassette(); }},
    };
    for (const Visit& v : visits) {
        EXPECT_FALSE(game::DataManager::IsLocationCompleted(v.name)) << game::toString(v.name);
    }
    for (std::size_t i = 0; i < visits.size(); ++i) {
        if (i == 0) {
            // A player this far has seen the dialogs of the parts before.
            open(visits[i].name, test::Visit::first, [] {
                for (game::MapType part : {game::MapType::MapDefault, game::MapType::MapPart_3}) {
                    game::PlayerPrefs::SetInt(std::string(game::DataManager::PART_OVER_DIALOG_SHOWN) +
                                                  std::string(game::toString(part)),
                                              1);
                }
            });
        } else {
            openNext(visits[i].name);
        }
        played(visits[i]);
        ASSERT_FALSE(HasFatalFailure()) << game::toString(visits[i].name) << " did not play through";
        backOnTheMap(visits, i);
        if (visits[i].name == LocName::Preq_Arcade) {
            closeTheRateDialog();
        } else {
            EXPECT_FALSE(rateDialogShown()) << game::toString(visits[i].name);
        }
    }
    EXPECT_EQ(timesPlayed("preqBunkerQuake"), 1);
}

} // namespace

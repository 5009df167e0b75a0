/*
 * Plays story locations one after another through the map and checks, between them, what the map
 * shows and what the save holds. A part runs as a loop of a map check for the next location, its
 * play and a check of its stored result, then ends with one more map check and a comparison of the
 * whole progress. That comparison sets the nonzero values read from PlayerPrefs against a set
 * worked out from the last location played. The map checks share one mark in the audio play count,
 * so each covers the sounds since the one before.
 */
#include "support/StoryRun.h"

#include "app/GameInitialization.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "ui/dialogs/PartCompletedDialog.h"
#include "ui/dialogs/RateDialog.h"
#include "ui/map/Map.h"
#include "ui/map/MapIcon.h"
#include "ui/tutorial/TutorialManager.h"

#include <algorithm>
#include <array>

namespace test {

namespace {

using game::DataManager;
using game::LocName;
using game::MapType;

// The maps whose keys storedProgress reads. A map left out here would have its stored values go
// unnoticed by the comparison at the end of a part.
constexpr std::array kMaps{MapType::MapDefault,     MapType::MapCodeItem, MapType::MapPart_3,
                           MapType::MapPartPrequel, MapType::MapXmas,     MapType::NextPartComing};

std::string partOverKey(MapType part) {
    return std::string(DataManager::PART_OVER_DIALOG_SHOWN) + std::string(game::toString(part));
}

LocName after(LocName loc) {
    return static_cast<LocName>(static_cast<int>(loc) + 1);
}

} // namespace

void StoryRun::played(LocName loc, const FindSteps& finds, const std::function<void()>& goal, Visit visit,
                      const std::function<void()>& arrival) {
    SCOPED_TRACE(std::string("playing ") + std::string(game::toString(loc)));
    EXPECT_FALSE(DataManager::IsLocationCompleted(loc)) << "done before it was played";
    if (gm) {
        openNext(loc, visit);
    } else {
        open(loc, visit);
    }
    // A failed ASSERT in a helper returns from that helper alone, so a fatal failure has to be
    // looked for here before the next step.
    ASSERT_FALSE(HasFatalFailure());
    startPlay(visit == Visit::second ? std::vector<std::string>{"KeysPanel"} : std::vector<std::string>{});
    if (arrival) {
        arrival();
        ASSERT_FALSE(HasFatalFailure());
    }
    findInTurn(finds);
    ASSERT_FALSE(HasFatalFailure());
    goal();
    ASSERT_FALSE(HasFatalFailure());
    endsOnTheMap();
    storedAsPlayed(static_cast<int>(finds.size()));
}

void StoryRun::storedAsPlayed(int finds) {
    EXPECT_TRUE(DataManager::IsLocationCompleted(name()));
    // One bit for each find, from bit 0: six finds give (1 << 6) - 1 = 63. The stored mask is cut
    // to these bits, so higher ones do not count, and a location with no finds passes with 0.
    const int all = (1 << finds) - 1;
    EXPECT_EQ(storedMask() & all, all) << "every findable stored as found";
}

// Needs an opened map. Empty slots are passed over, and a location without an icon here gives
// null, which callers use to tell that the map does not hold it.
game::MapIcon* StoryRun::iconOf(LocName loc) {
    for (auto& icon : maps->currentOpenedMap->icons) {
        if (icon && icon->locName == loc) {
            return icon.get();
        }
    }
    return nullptr;
}

int StoryRun::unlocksSinceTheLastMapCheck() {
    const auto& audio = e.system<plat::AudioSystem>();
    const auto& kept = audio.played();
    const std::uint64_t plays = audio.counters().plays;
    // New plays are the tail of the kept list: 10 at the last check and 14 now means its last 4.
    // The list may hold fewer than were played, and taking the smaller number keeps the start of
    // the range inside it.
    const auto since =
        static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(plays - playsAtMapCheck_, kept.size()));
    // Moving the mark makes a second call straight after this one return 0, so a map check may ask
    // just once.
    playsAtMapCheck_ = plays;
    return static_cast<int>(std::count_if(kept.end() - since, kept.end(),
                                          [](const auto& p) { return p.clip == "mapIconUnlocked"; }));
}

void StoryRun::mapShowsDoneAndNext(MapType type, std::optional<LocName> done, LocName next,
                                   bool newlyOpened) {
    SCOPED_TRACE(std::string("the map before ") + std::string(game::toString(next)));
    ASSERT_TRUE(play.runUntil(
        [&] { return maps->currentOpenedMap && maps->currentOpenedMap->isInteractionEnabled; }, 15.0f))
        << "the map never takes clicks again";
    ASSERT_EQ(maps->mapType, type);
    // The rating dialog drops in over the map, so it is dealt with before the icons are read. An
    // empty done expects no rating.
    closeTheRateDialog(done && std::count(ratingAskedAfter.begin(), ratingAskedAfter.end(), *done) > 0);
    if (done) {
        game::MapIcon* completed = iconOf(*done);
        ASSERT_NE(completed, nullptr);
        EXPECT_TRUE(completed->completedMark->activeSelf());
        EXPECT_FALSE(completed->lockedMark->activeSelf());
        EXPECT_EQ(completed->skAnim->currentAnimationName(), completed->COMPLETED_IDLE());
    }
    EXPECT_EQ(maps->currentOpenedMap->GetActiveLocName(), static_cast<int>(next));
    EXPECT_EQ(unlocksSinceTheLastMapCheck(), newlyOpened ? 1 : 0)
        << (newlyOpened ? "the next icon unlocked as the map showed" : "no icon unlocked again");
    game::MapIcon* open = iconOf(next);
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->lockedMark->activeSelf());
    EXPECT_FALSE(open->completedMark->activeSelf());
    EXPECT_TRUE(open->btn->isInteractable());
    EXPECT_EQ(open->skAnim->currentAnimationName(), open->ACTIVE_IDLE());
    if (game::MapIcon* later = iconOf(after(next))) {
        EXPECT_TRUE(later->lockedMark->activeSelf()) << "the icon after the next one is locked";
        EXPECT_FALSE(later->btn->isInteractable());
    }
}

void StoryRun::playInMapOrder(MapType type, std::optional<LocName> before, const std::vector<Leg>& legs,
                              bool firstNewlyOpened) {
    std::optional<LocName> done = before;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const Leg& next = legs[i];
        // From the second leg on, the play just finished has opened the next icon, so one unlock
        // sound is due; for the first leg the caller says.
        mapShowsDoneAndNext(type, done, next.loc, i > 0 || firstNewlyOpened);
        ASSERT_FALSE(HasFatalFailure());
        played(next.loc, next.finds, next.goal, Visit::first, next.arrival);
        ASSERT_FALSE(HasFatalFailure());
        done = next.loc;
    }
}

// Needs a folder that already holds the progress before the first leg, since the comparison at the
// end covers the story from the police room on, not just these legs.
void StoryRun::playThePart(MapType type, std::optional<LocName> before, const std::vector<Leg>& legs) {
    ASSERT_FALSE(legs.empty());
    playInMapOrder(type, before, legs, false);
    ASSERT_FALSE(HasFatalFailure());
    const LocName last = legs.back().loc;
    mapShowsDoneAndNext(type, last, after(last));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(storedProgress(), playedTo(last)) << "what the part stored, and nothing more";
}

game::PartCompletedDialog* StoryRun::partCompletedDialogShows(MapType part) {
    game::PartCompletedDialog* over = nullptr;
    const bool shown = play.runUntil(
        [&] {
            over = e.findObjectOfType<game::PartCompletedDialog>();
            return over && over->isSettled();
        },
        15.0f);
    EXPECT_TRUE(shown) << "no part-completed dialog";
    if (!shown) {
        return nullptr;
    }
    EXPECT_EQ(over->partData().mapType, part);
    return over;
}

void StoryRun::closeTheRateDialog(bool asked) {
    // The dialog gets this second to appear; without the wait, its absence would prove nothing
    // when no rating is due.
    h.runFor(1.0f);
    auto* dialog = e.findObjectOfType<game::RateDialog>();
    ASSERT_EQ(dialog != nullptr, asked) << "the rating is asked after the locations the run names only";
    if (!dialog) {
        return;
    }
    ASSERT_TRUE(play.runUntil([&] { return dialog->isSettled(); }, 5.0f));
    play.click(nodeNamed(dialog->gameObject(), "CloseButton").gameObject());
    ASSERT_TRUE(play.runUntil([&] { return !e.findObjectOfType<game::RateDialog>(); }, 5.0f));
}

StoredProgress StoryRun::storedProgress() {
    // playedTo never sets some of these, such as GAME_RATED_TAG, so a run that leaves one of them
    // nonzero fails the comparison.
    std::vector<std::string> keys{DataManager::ALL_CODE_ITEMS_KEY,
                                  DataManager::CODE_ITEMS_IN_PROGRESS_FLAG_KEY,
                                  DataManager::PREQUEL_DIALOG_SHOWN_KEY,
                                  DataManager::PART_3_DIALOG_SHOWN_KEY,
                                  DataManager::GAME_RATED_TAG,
                                  game::GameInitialization::IS_CUT_SCENE_SHOW,
                                  game::TutorialManager::IS_TUT_SHOWN_KEY};
    for (LocName loc : game::allLocNames()) {
        if (loc != LocName::ComingSoon) {
            keys.push_back(DataManager::locationStateKey(loc));
            keys.push_back(DataManager::locationCompletedKey(loc));
        }
    }
    for (MapType map : kMaps) {
        keys.push_back(game::Map::prevLastLocKey(map));
        keys.push_back(partOverKey(map));
    }
    StoredProgress progress;
    for (const std::string& key : keys) {
        // Zeros are dropped, so a key stored as 0 and a key never stored compare equal.
        if (const int value = game::PlayerPrefs::GetInt(key, 0)) {
            progress[key] = value;
        }
    }
    return progress;
}

// Clears nothing: a key that is not in progress keeps the value it had.
void StoryRun::store(const StoredProgress& progress) {
    for (const auto& [key, value] : progress) {
        game::PlayerPrefs::SetInt(key, value);
    }
}

StoredProgress StoryRun::playedTo(LocName last) {
    StoredProgress p{{game::GameInitialization::IS_CUT_SCENE_SHOW, 1},
                     {game::TutorialManager::IS_TUT_SHOWN_KEY, 1}};
    const auto done = [&](LocName loc) {
        if (const int mask = allFoundMaskOf(loc)) {
            p[DataManager::locationStateKey(loc)] = mask;
        }
        p[DataManager::locationCompletedKey(loc)] = 1;
    };
    const auto doneFromTo = [&](LocName first, LocName to) {
        for (int i = static_cast<int>(first); i <= static_cast<int>(to); ++i) {
            done(static_cast<LocName>(i));
        }
    };
    const bool thirdPart = last >= LocName::ForestEdge && last <= LocName::Reunion;
    if (!thirdPart && last > LocName::Bunker) {
        ADD_FAILURE() << game::toString(last) << " is on no story map";
        return p;
    }
    // The first map's run stops at the laboratory even for a later last: for ForestEdge this fills
    // PoliceRoom to Laboratory, and the bunker, the hunt and the third part are added below.
    const LocName story = std::min(last, LocName::Laboratory);
    doneFromTo(LocName::PoliceRoom, story);
    p[game::Map::prevLastLocKey(MapType::MapDefault)] = static_cast<int>(after(story));
    if (last >= LocName::Garage) {
        p[partOverKey(MapType::MapDefault)] = 1; // the second part's dialog is keyed by its map
    }
    if (last < LocName::Bunker) {
        return p;
    }
    // The bunker's first visit finds everything and starts the hunt; each code-item scene stores
    // its item, not a mask, and the last item ends the hunt; the code-item map was last shown with
    // the garage's scene next, and the bunker's second visit completes it and brings the third
    // part's dialog.
    done(LocName::Bunker);
    for (int i = static_cast<int>(LocName::CI_Backyard); i <= static_cast<int>(LocName::CI_Garage); ++i) {
        p[DataManager::locationCompletedKey(static_cast<LocName>(i))] = 1;
    }
    p[DataManager::ALL_CODE_ITEMS_KEY] = DataManager::CODE_ITEMS_COUNT_MASK;
    p[game::Map::prevLastLocKey(MapType::MapCodeItem)] = static_cast<int>(LocName::CI_Garage);
    // Replaces the value set above for the same key, as the bunker is now the last one done on
    // this map.
    p[game::Map::prevLastLocKey(MapType::MapDefault)] = static_cast<int>(after(LocName::Bunker));
    p[partOverKey(MapType::MapPart_3)] = 1;
    if (thirdPart) {
        doneFromTo(LocName::ForestEdge, last);
        p[game::Map::prevLastLocKey(MapType::MapPart_3)] = static_cast<int>(after(last));
    }
    return p;
}

} // namespace test

#pragma once

#include "data/LocName.h"
#include "data/MapType.h"
#include "support/LocationFixture.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {
class MapIcon;
class PartCompletedDialog;
} // namespace game

namespace test {

// A location of a run: what there is to find, the goal's chain, and what the player does between
// the opening line and the first find, where a location asks for it (the power plant's dark entry).
struct Leg {
    game::LocName loc;
    FindSteps finds;
    std::function<void()> goal;
    std::function<void()> arrival = {};
};

// A data folder's progress by the keys the game stores it under: the found masks and completions,
// the code-item hunt, the location each map last showed as next, the part dialogs' and the intro's
// and tutorial's flags. A key left out reads as it does when absent: 0.
using StoredProgress = std::map<std::string, int>;

// What a player's run checks between locations: what each one stored, and what the map shows
// when it comes back.
class StoryRun : public virtual LocationFixture {
protected:
    // The locations after which the map asks for a rating, in this run.
    std::vector<game::LocName> ratingAskedAfter;

    // A location played from its icon on the map the last one returned to (the first one on the
    // map the game boots to, with the progress stored before it): its opening line, its arrival,
    // its finds in turn, its goal's chain and the end on the map.
    void played(game::LocName loc, const FindSteps& finds, const std::function<void()>& goal,
                Visit visit = Visit::first, const std::function<void()>& arrival = {});
    // Completed, with every findable stored as found.
    void storedAsPlayed(int finds);
    game::MapIcon* iconOf(game::LocName loc);
    // Back on the map of that type, once it takes clicks: the location just done (when that map
    // holds it) shows as completed, the next one shows as the one to play, unlocked (with its
    // sound when the map has newly opened it), and the one after it, if that map holds one, is
    // still locked.
    void mapShowsDoneAndNext(game::MapType type, std::optional<game::LocName> done, game::LocName next,
                             bool newlyOpened = true);
    // The locations in turn from the map shown, each opened from its icon on the map the last one
    // returned to; before each, the map shows the one before it done (`before` for the first one)
    // and it next. The map shown first has opened the first one already, or newly.
    void playInMapOrder(game::MapType type, std::optional<game::LocName> before, const std::vector<Leg>& legs,
                        bool firstNewlyOpened);
    // A story part played from the map its chooser cell opened, which showed its first location
    // open already: the locations in map order, then the map with the last one done and the next
    // one to play; the folder then holds what a player's does by then, nothing more.
    void playThePart(game::MapType type, std::optional<game::LocName> before, const std::vector<Leg>& legs);
    // The dialog that closes a part, once it has dropped in over the map: the part it tells of is
    // `part`. Null when it never shows.
    game::PartCompletedDialog* partCompletedDialogShows(game::MapType part);
    // The player looks at the map for a moment; where the game asks for a rating, its dialog drops
    // in over the map and the player closes it.
    void closeTheRateDialog(bool asked);

    // Every progress key of every location and map that the folder holds.
    static StoredProgress storedProgress();
    static void store(const StoredProgress& progress);
    // What a player's folder holds once they have played the story in map order up to `last`
    // (from the police room; the bunker means its two visits and the code-item hunt between),
    // each location with every findable found, each part's closing dialog seen, and the map they
    // came back to showing the next one.
    StoredProgress playedTo(game::LocName last);

private:
    // How often the next icon's unlock sounded since the last map check.
    int unlocksSinceTheLastMapCheck();

    // The clip starts counted at the last map check: the unlock is looked for among the starts
    // since then, as the audio system keeps only its latest starts and a long part plays more.
    std::uint64_t playsAtMapCheck_ = 0;
};

} // namespace test

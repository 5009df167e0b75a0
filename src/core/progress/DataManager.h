/*
 * Declares the stored progress operations with the keys they use. The key strings are the link to
 * progress already saved on a device: changing one makes the old entry unreachable, and reads fall
 * back to 0 or false.
 */
#pragma once

#include "data/LocName.h"
#include "data/PartData.h"

#include <string>

namespace game {

// The stored story progress: found-object masks, completed locations, code items and dialog flags.
// Holds no state: every read and write goes to the preference store at once.
class DataManager {
public:
    static constexpr const char* CODE_ITEMS_IN_PROGRESS_FLAG_KEY = "code_item_in_progress";
    static constexpr const char* ALL_CODE_ITEMS_KEY = "bunker_code_items_state";
    static constexpr int CODE_ITEMS_COUNT = 5;
    // One bit for each of the CODE_ITEMS_COUNT items, (1 << 5) - 1 = 31. The two constants are set
    // separately and must change together.
    static constexpr int CODE_ITEMS_COUNT_MASK = 31;
    // A prefix completed with the location's name from toString, so renaming a location there also
    // changes its stored keys.
    static constexpr const char* LOC_STATE_KEY = "location_state_";
    static constexpr const char* LOC_COMPLETED_KEY = "location_completed_";
    static constexpr const char* PREQUEL_DIALOG_SHOWN_KEY = "is_prequel_ready_dialog_shown";
    static constexpr const char* PART_3_DIALOG_SHOWN_KEY = "is_part_3_coming_dialog_shown";
    // Completed with the name of the part's map type, unlike the dialog keys above, which are used
    // whole.
    static constexpr const char* PART_OVER_DIALOG_SHOWN = "is_part_over_dialog_shown_";
    static constexpr const char* GAME_RATED_TAG = "is_game_rated";

    static void SaveLocationState(LocName locName, int locState);
    static int GetLocationState(LocName locName);
    static void SaveLocationCompleted(LocName locName, bool isCompleted);
    static bool IsLocationCompleted(LocName locName);
    static void SaveBunkerCodeItemCollected(int itemIndex);
    // Reads the item mask, not the in-progress flag; the two are separate entries.
    static bool areAllCodeItemsForBunkerCollected();
    static void SaveCodeItemInProgressFlag(bool isInProgress);
    static bool AreCodeItemsInProgressToBeFound();
    static bool IsPartAvailable(const PartData& data);
    // Asks without recording: the dialog keeps being due until SavePartCompletedDialogShown is
    // called or the next location is completed.
    static bool IsPartOverDialogShouldBeShown(const PartData& data);
    static bool IsPartOverDialogShown(const PartData& data);
    static void SavePartCompletedDialogShown(const PartData& data);
    static void SavePrequelReadyDialogShown();
    static void SavePart_3_DialogShown();
    static void SaveGameRated();
    static bool IsAppRated();
    // The number of completed locations (code-item variants included).
    static int GetCurrentLocationIndex();

    static std::string locationStateKey(LocName locName);
    static std::string locationCompletedKey(LocName locName);
    static std::string partOverDialogKey(const PartData& data);
};

} // namespace game

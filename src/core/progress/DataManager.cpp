/*
 * Turns story progress into preference entries: masks for found objects, flags for completed
 * locations and shown dialogs. Questions about parts are worked out from those flags on each call,
 * with no result stored. Keys that vary by location or part are built by the key helpers, so reads
 * and writes meet on the same entry.
 */
#include "core/progress/DataManager.h"

#include "core/progress/PlayerPrefs.h"

#include <cstdint>

namespace game {

namespace {
// Bit i of a 32-bit mask, i taken modulo 32, without signed overflow.
int withBit(int mask, int index) {
    // The unsigned conversion gives negative indices a defined bit as well: 33 becomes bit 1 and
    // -1 becomes bit 31.
    const auto bit = static_cast<std::uint32_t>(index) % 32u;
    return static_cast<int>(static_cast<std::uint32_t>(mask) | (1u << bit));
}
} // namespace

std::string DataManager::locationStateKey(LocName locName) {
    return std::string(LOC_STATE_KEY) + std::string(toString(locName));
}

std::string DataManager::locationCompletedKey(LocName locName) {
    return std::string(LOC_COMPLETED_KEY) + std::string(toString(locName));
}

// Keyed by map type alone, so records with the same mapType share one shown flag.
std::string DataManager::partOverDialogKey(const PartData& data) {
    return std::string(PART_OVER_DIALOG_SHOWN) + std::string(toString(data.mapType));
}

void DataManager::SaveLocationState(LocName locName, int locState) {
    PlayerPrefs::SetInt(locationStateKey(locName), locState);
}

int DataManager::GetLocationState(LocName locName) {
    return PlayerPrefs::GetInt(locationStateKey(locName), 0);
}

void DataManager::SaveLocationCompleted(LocName locName, bool isCompleted) {
    PlayerPrefs::SetFlag(locationCompletedKey(locName), isCompleted);
}

bool DataManager::IsLocationCompleted(LocName locName) {
    return PlayerPrefs::GetFlag(locationCompletedKey(locName));
}

// Adds one item to the stored mask; collecting the same item again changes nothing. With 0, 1, 2
// and 4 found the mask is 23, and item 3 makes it 31, which ends the search.
void DataManager::SaveBunkerCodeItemCollected(int itemIndex) {
    const int mask = withBit(PlayerPrefs::GetInt(ALL_CODE_ITEMS_KEY, 0), itemIndex);
    PlayerPrefs::SetInt(ALL_CODE_ITEMS_KEY, mask);
    // An exact comparison, so indices must stay within 0 to 4: bit 5 would make the full mask 63,
    // which does not match.
    if (PlayerPrefs::GetInt(ALL_CODE_ITEMS_KEY, 0) == CODE_ITEMS_COUNT_MASK) {
        SaveCodeItemInProgressFlag(false);
    }
}

bool DataManager::areAllCodeItemsForBunkerCollected() {
    return PlayerPrefs::GetInt(ALL_CODE_ITEMS_KEY, 0) == CODE_ITEMS_COUNT_MASK;
}

void DataManager::SaveCodeItemInProgressFlag(bool isInProgress) {
    PlayerPrefs::SetFlag(CODE_ITEMS_IN_PROGRESS_FLAG_KEY, isInProgress);
}

bool DataManager::AreCodeItemsInProgressToBeFound() {
    return PlayerPrefs::GetFlag(CODE_ITEMS_IN_PROGRESS_FLAG_KEY);
}

bool DataManager::IsPartAvailable(const PartData& data) {
    return IsLocationCompleted(data.partReadyLoc);
}

// True only in the gap between two parts: the ready location is done, the next one is not, and the
// dialog has not been shown. With Garage as the ready location and Interrogation as the next,
// completing Interrogation ends the gap even if the dialog never appeared.
bool DataManager::IsPartOverDialogShouldBeShown(const PartData& data) {
    return IsLocationCompleted(data.partReadyLoc) && !IsLocationCompleted(data.nextLocationToCheck) &&
           !IsPartOverDialogShown(data);
}

bool DataManager::IsPartOverDialogShown(const PartData& data) {
    return PlayerPrefs::GetFlag(partOverDialogKey(data));
}

void DataManager::SavePartCompletedDialogShown(const PartData& data) {
    // Stores 1 because GetFlag takes no other value as true.
    PlayerPrefs::SetInt(partOverDialogKey(data), 1);
}

void DataManager::SavePrequelReadyDialogShown() {
    PlayerPrefs::SetInt(PREQUEL_DIALOG_SHOWN_KEY, 1);
}

void DataManager::SavePart_3_DialogShown() {
    PlayerPrefs::SetInt(PART_3_DIALOG_SHOWN_KEY, 1);
}

void DataManager::SaveGameRated() {
    PlayerPrefs::SetInt(GAME_RATED_TAG, 1);
}

bool DataManager::IsAppRated() {
    return PlayerPrefs::GetFlag(GAME_RATED_TAG);
}

// A count rather than a position: if only the first and third locations are completed, the result
// is 2.
int DataManager::GetCurrentLocationIndex() {
    int count = 0;
    for (LocName loc : allLocNames()) {
        if (IsLocationCompleted(loc)) {
            ++count;
        }
    }
    return count;
}

} // namespace game

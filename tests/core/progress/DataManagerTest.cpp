/*
 * Checks what DataManager stores and how it reads it back, using PlayerPrefs as the second view of
 * the same data. Some tests write through DataManager and read the raw keys, others plant raw
 * values and ask DataManager what they mean. Location finds and code items are bit masks in an
 * int, while completion and dialog marks are flags that count only at exactly 1. The fixture's
 * harness is made anew for each test, and the first test relies on finding nothing stored.
 */
#include "core/progress/DataManager.h"

#include "core/progress/PlayerPrefs.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using game::DataManager;
using game::LocName;
using game::PlayerPrefs;

class DataManagerTest : public ::testing::Test {
protected:
    test::GameHarness h;
};

TEST_F(DataManagerTest, FreshInstallReadsZeroMasksAndFalseFlags) {
    for (LocName loc : game::allLocNames()) {
        EXPECT_EQ(DataManager::GetLocationState(loc), 0);
        EXPECT_FALSE(DataManager::IsLocationCompleted(loc));
    }
    EXPECT_FALSE(DataManager::AreCodeItemsInProgressToBeFound());
    EXPECT_FALSE(DataManager::areAllCodeItemsForBunkerCollected());
    EXPECT_FALSE(DataManager::IsAppRated());
    EXPECT_EQ(DataManager::GetCurrentLocationIndex(), 0);
}

TEST_F(DataManagerTest, KeysAreThePrefixAndTheMemberName) {
    // 5 is a mask with bits 0 and 2 set; it must come back unchanged under the plain key.
    DataManager::SaveLocationState(LocName::PoliceRoom, 5);
    DataManager::SaveLocationCompleted(LocName::VelmiraHouse, true);
    game::PartData part3;
    // The dialog key is built from mapType's name, so the part's other fields can stay at their
    // defaults here.
    part3.mapType = game::MapType::MapPart_3;
    DataManager::SavePartCompletedDialogShown(part3);
    EXPECT_EQ(PlayerPrefs::GetInt("location_state_PoliceRoom"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("location_completed_VelmiraHouse"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("is_part_over_dialog_shown_MapPart_3"), 1);
}

TEST_F(DataManagerTest, FlagsCountOnlyWhenExactlyOne) {
    // A 2 is planted directly, because it is neither of the two values that a saved flag takes; it
    // must read as not completed.
    PlayerPrefs::SetInt("location_completed_Garage", 2);
    EXPECT_FALSE(DataManager::IsLocationCompleted(LocName::Garage));
    PlayerPrefs::SetInt("location_completed_Garage", 1);
    EXPECT_TRUE(DataManager::IsLocationCompleted(LocName::Garage));
    // With Garage as the one completed location, the index moves from the fresh install's 0 to 1.
    EXPECT_EQ(DataManager::GetCurrentLocationIndex(), 1);
}

TEST_F(DataManagerTest, CodeItemsEndTheHuntOnlyWithTheFifth) {
    // The hunt has to be marked as running first, or the checks in the loop would see false from
    // the start.
    DataManager::SaveCodeItemInProgressFlag(true);
    for (int i = 0; i < 4; ++i) {
        DataManager::SaveBunkerCodeItemCollected(i);
        EXPECT_TRUE(DataManager::AreCodeItemsInProgressToBeFound()) << i;
    }
    DataManager::SaveBunkerCodeItemCollected(3); // twice: mask unchanged
    // Items 0 to 3 give 1 + 2 + 4 + 8 = 15. Saving item 3 again must leave that alone; adding its
    // 8 instead of setting the bit would give 23.
    EXPECT_EQ(PlayerPrefs::GetInt("bunker_code_items_state"), 15);
    DataManager::SaveBunkerCodeItemCollected(4);
    EXPECT_TRUE(DataManager::areAllCodeItemsForBunkerCollected());
    // Saving the fifth item also clears the in-progress flag; the test makes no separate call for
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("code_item_in_progress"), 0);
}

TEST_F(DataManagerTest, CodeItemIndexIsTakenModulo32WithoutOverflow) {
    DataManager::SaveBunkerCodeItemCollected(31);
    // Item 31 sets the top bit, which is the sign bit of the stored int, so the value is negative.
    // The cast from unsigned gives the expected number the same bit pattern.
    EXPECT_EQ(PlayerPrefs::GetInt("bunker_code_items_state"), static_cast<int>(0x80000000u));
    DataManager::SaveBunkerCodeItemCollected(33);
    // 33 modulo 32 is 1, so bit 1 joins the top bit: 0x80000000 + 2.
    EXPECT_EQ(PlayerPrefs::GetInt("bunker_code_items_state"), static_cast<int>(0x80000002u));
}

// The dialog becomes due when Garage, the part's ready location, is completed, and stops being due
// when Interrogation, the next one, is completed too.
TEST_F(DataManagerTest, PartOverDialogIsDueOnlyBetweenReadyAndNextUntilShown) {
    game::PartData part;
    part.mapType = game::MapType::MapDefault;
    part.partReadyLoc = LocName::Garage;
    part.nextLocationToCheck = LocName::Interrogation;
    EXPECT_FALSE(DataManager::IsPartOverDialogShouldBeShown(part));
    DataManager::SaveLocationCompleted(LocName::Garage, true);
    EXPECT_TRUE(DataManager::IsPartAvailable(part));
    EXPECT_TRUE(DataManager::IsPartOverDialogShouldBeShown(part));
    DataManager::SaveLocationCompleted(LocName::Interrogation, true);
    EXPECT_FALSE(DataManager::IsPartOverDialogShouldBeShown(part));
    // Taking the next location back makes the dialog due again, so the false that follows can only
    // come from the shown mark.
    DataManager::SaveLocationCompleted(LocName::Interrogation, false);
    DataManager::SavePartCompletedDialogShown(part);
    EXPECT_FALSE(DataManager::IsPartOverDialogShouldBeShown(part));
}

} // namespace

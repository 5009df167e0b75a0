#include "core/progress/DataManager.h"
#include "support/FBIStorageSteps.h"

namespace {

using game::LocName;

// The FBI storage as the player reaches it: opened from the part-2 map.
class FBIStorageTest : public test::FBIStorageSteps {};

TEST_F(FBIStorageTest, WalkthroughOpensTheDoorByTheGearsAndJoinsThePage) {
    open(LocName::FBIStorage);
    EXPECT_TRUE(play.shown("DoorClosed"));
    EXPECT_FALSE(play.shown("StorageBg")) << "the door is shut on the room";
    startPlay();
    findInTurn(storageFinds());
    joinThePage();
    endsOnTheMap();
}

// The finished storage again: the door stands open on the room, but the lamp is to be lit and
// found once more before the doorway lets the player in.
TEST_F(FBIStorageTest, TheReplayStartsWithTheDoorOpenAndFindsTheLampAgainFirst) {
    open(LocName::FBIStorage, test::Visit::replay);
    EXPECT_FALSE(play.shown("DoorClosed"));
    EXPECT_TRUE(play.shown("DoorOpened"));
    EXPECT_TRUE(play.shown("StorageBg")) << "the room shows through the doorway";
    startPlay();
    EXPECT_FALSE(touchable("DoorOpened")) << "walking in now would leave the lamp behind for good";
    findInTurn(storageFinds());
    joinThePage();
    endsOnTheMap();
}

// An unfinished earlier visit kept the lamp: the door is open and the room can be entered at once.
TEST_F(FBIStorageTest, ALampFoundOnAnEarlierVisitLeavesTheDoorOpen) {
    open(LocName::FBIStorage, test::Visit::first,
         [] { game::DataManager::SaveLocationState(LocName::FBIStorage, 1 << 0); });
    EXPECT_FALSE(play.shown("DoorClosed"));
    EXPECT_TRUE(play.shown("DoorOpened"));
    startPlay();
    EXPECT_TRUE(touchable("DoorOpened"));
    enterTheRoom();
    EXPECT_TRUE(touchable("Drawer"));
}

} // namespace

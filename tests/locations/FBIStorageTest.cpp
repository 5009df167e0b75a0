#include "core/progress/DataManager.h"
#include "platform/render/Camera.h"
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
    const float size = gm->mainCamera->orthographicSize();
    const glm::vec3 camAt = gm->mainCamera->transform().position();
    enterTheRoom();
    EXPECT_TRUE(touchable("Drawer"));
    // Back in the normal view, with the room fitted to it rather than to the zoom it ended in.
    EXPECT_FLOAT_EQ(gm->mainCamera->orthographicSize(), size);
    EXPECT_LT(glm::distance(gm->mainCamera->transform().position(), camAt), 1e-3f);
    EXPECT_NEAR(object("StorageBg").transform().localScale().x, 1.0f, 0.05f);
}

} // namespace

namespace {

// Every find stored from an unfinished visit: the locker stands open at once. The folder opens
// empty and shuts again; with the torn half in it the page is joined, once, and the visit ends.
TEST_F(FBIStorageTest, TheFolderOpensEmptyAndTakesTheHalfToJoinThePage) {
    open(LocName::FBIStorage, test::Visit::first,
         [] { game::DataManager::SaveLocationState(LocName::FBIStorage, (1 << 7) - 1); });
    startPlay();
    enterTheRoom();
    ASSERT_TRUE(clueActivated());
    waitUntilShown("DeckOpened", 1.0f);
    play.tap("Folder");
    EXPECT_TRUE(shown("FolderZoomed"));
    EXPECT_TRUE(shown("PaperStatic"));
    EXPECT_FALSE(shown("PaperToDrag")) << "the other half still lies in the locker";
    scopeScreenTo({"FolderZoomed"});
    play.tap("FolderZoomed");
    scopeScreenToTheGoal();
    EXPECT_FALSE(shown("FolderZoomed"));
    use("PaperHalf", "Folder");
    waitUntilShown("PaperToDrag", 1.0f);
    EXPECT_FALSE(shown("Folder")) << "the closed folder gives way to the open one";
    scopeScreenTo({"FolderZoomed"});
    use("PaperToDrag", "PaperJoin");
    EXPECT_TRUE(shown("PaperWhole"));
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 4.0f));
    ASSERT_TRUE(play.closeSpeech());
    endsOnTheMap();
}

} // namespace

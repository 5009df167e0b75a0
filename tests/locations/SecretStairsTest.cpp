#include "locations/part3/secret_stairs/DungeonStampControl.h"
#include "locations/part3/secret_stairs/LastItem_SecretStairs.h"
#include "locations/part3/secret_stairs/RubberControl.h"
#include "locations/part3/secret_stairs/StarirsWoodMiniGame.h"
#include "platform/scene/GameObject.h"
#include "support/SecretStairsSteps.h"

#include <string>

namespace {

using game::LocName;

// The secret stairs as the player reaches them, opened from the third part's map.
class SecretStairsTest : public test::SecretStairsSteps {
protected:
    test::FindSteps everything() { return secretStairsFinds(); }
};

TEST_F(SecretStairsTest, WalkthroughThroughTheDoor) {
    playThrough(LocName::SecretStairs, test::Visit::first, everything(), [&] { openTheWoodDoor(); });
}

TEST_F(SecretStairsTest, ReplayedFromTheMapToTheMapAgain) {
    playThrough(LocName::SecretStairs, test::Visit::replay, everything(), [&] { openTheWoodDoor(); });
}

TEST_F(SecretStairsTest, SkippedMidCutTheWoodPieceStillOpensTheDoorOnce) {
    open(LocName::SecretStairs, test::Visit::replay);
    startPlay();
    findInTurn(everything());
    openTheTable();
    auto& game = item<game::StarirsWoodMiniGame>("WoodMiniGame");
    use("MetalForm0", "CuttingSlot");
    h.runFor(0.5f);
    ASSERT_TRUE(game.isCutting());
    play.tap("MiniGameSkipButton");
    h.runFor(0.3f);
    EXPECT_FALSE(shown("WoodMiniGame"));
    EXPECT_EQ(game.usedShapes(), 0); // the cut never ended
    EXPECT_TRUE(game.isOver());
    EXPECT_FALSE(game.isWon());

    int ends = 0;
    item<game::LastItem_SecretStairs>("Door").lastActionCompletedCallback.add([&](bool) { ++ends; });
    waitUntilShown("WoodPiece");
    scopeScreenToTheGoal();
    use("WoodPiece", "DoorLock");
    ASSERT_TRUE(play.runUntil([&] { return touchable("DoorHandle"); }, 1.0f));
    play.tap("DoorHandle");
    play.pointer().tapObject("DoorHandle"); // again, while the camera walks in
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(play.closeSpeech());
    endsOnTheMap();
}

// The cutting table's rules as the player meets them: a form used twice cuts nothing more, a new
// form sends the one in the slot home, a plank with no figure stays until the restart, a restart
// during a cut stops the saw, and two quick restarts bring one plank.
TEST_F(SecretStairsTest, CutsRestartsAndTheFormInTheSlot) {
    open(LocName::SecretStairs, test::Visit::replay);
    startPlay();
    findInTurn(everything());
    openTheTable();
    auto& game = item<game::StarirsWoodMiniGame>("WoodMiniGame");
    const glm::vec2 home0 = at("MetalForm0");
    const glm::vec2 home3 = at("MetalForm3");
    auto look = [&] { return game.currentWood()->sprite()->picture; };

    // Picked up while the slot is empty, a form shows its shadow there; let go, the shadow goes.
    play.pointer().pressObject("MetalForm0");
    EXPECT_TRUE(shown("FormShadow0"));
    play.pointer().release();
    h.runFor(0.5f);
    EXPECT_FALSE(shown("FormShadow0"));

    use("MetalForm1", "CuttingSlot");
    h.runFor(0.2f);
    EXPECT_TRUE(game.isCutting());
    EXPECT_TRUE(shown("Smoke"));
    h.runFor(kCut);
    EXPECT_EQ(game.usedShapes(), 2);
    EXPECT_EQ(look(), layout().object("PlankLook1").picture);
    // Form 3 lies inside form 1: no smoke, the same look; and form 1 again cuts nothing.
    use("MetalForm3", "CuttingSlot");
    h.runFor(0.2f);
    EXPECT_TRUE(game.isCutting());
    EXPECT_FALSE(shown("Smoke"));
    h.runFor(kCut);
    EXPECT_EQ(game.usedShapes(), 10);
    EXPECT_EQ(look(), layout().object("PlankLook1").picture);
    EXPECT_EQ(game.shapesCompleted(), 0u);
    use("MetalForm1", "CuttingSlot");
    h.runFor(0.2f);
    EXPECT_FALSE(shown("Smoke"));
    h.runFor(kCut);
    EXPECT_EQ(game.usedShapes(), 10);
    EXPECT_LT(glm::distance(at("MetalForm3"), home3), 1e-3f); // sent home by form 1

    // The plank shows no figure: it stays; the restart throws it out and slides in a fresh one.
    play.tap("RestartButton");
    EXPECT_EQ(game.usedShapes(), 0);
    EXPECT_FALSE(touchable("MetalForm0"));
    h.runFor(0.2f);
    play.tap("RestartButton"); // pressed again while the plank flies
    ASSERT_TRUE(play.runUntil([&] { return touchable("MetalForm0"); }, 2.0f));
    EXPECT_EQ(look(), layout().object("WoodPlank").picture);

    // A restart during a cut stops the saw: the cut never counts.
    use("MetalForm0", "CuttingSlot");
    h.runFor(0.5f);
    ASSERT_TRUE(game.isCutting());
    play.tap("RestartButton");
    EXPECT_FALSE(game.isCutting());
    ASSERT_TRUE(play.runUntil([&] { return touchable("MetalForm2"); }, 2.0f));
    h.runFor(kCut);
    EXPECT_EQ(game.usedShapes(), 0);

    // Form 0 lies in the slot; form 1 dropped in sends it home, and their cuts make the window.
    cutWith(0);
    cutWith(1);
    EXPECT_LT(glm::distance(at("MetalForm0"), home0), 1e-3f);
    EXPECT_EQ(game.shapesCompleted(), 1u);
    // A restart while the piece is laid leaves it to the laying to bring the next plank.
    ASSERT_EQ(game.currentWood(), nullptr);
    play.tap("RestartButton");
    h.runFor(kLayAndBringIn);
    ASSERT_NE(game.currentWood(), nullptr);
    EXPECT_EQ(look(), layout().object("WoodPlank").picture);
    EXPECT_TRUE(touchable("MetalForm2"));
    // Sent home, form 0 leaves the slot to form 1: picked up and put back, it does not free the
    // slot, so another form picked up shows no shadow there.
    for (const char* form : {"MetalForm0", "MetalForm2"}) {
        play.pointer().pressObject(form);
        EXPECT_FALSE(shown(std::string("FormShadow") + form[9])) << form;
        play.pointer().release();
        h.runFor(0.5f);
    }
    // The window again counts nothing: the plank stays and the forms are free.
    cutWith(1);
    cutWith(0);
    EXPECT_EQ(game.shapesCompleted(), 1u);
    EXPECT_TRUE(touchable("MetalForm2"));
    EXPECT_FALSE(game.isWon());
}

// The props as a player can reach them before the table.
TEST_F(SecretStairsTest, BandShapeStampAndHornsWaitForTheirWholeChain) {
    open(LocName::SecretStairs, test::Visit::replay);
    startPlay();
    auto& band = item<game::RubberControl>("RubberBand");
    // A short pull springs back; the stretch sound plays once a drag, from a pull of 0.2.
    const int stretches = timesPlayed("rubberStretch");
    pullTheBand(0.15f);
    EXPECT_EQ(timesPlayed("rubberStretch"), stretches);
    pullTheBand(0.8f);
    EXPECT_EQ(timesPlayed("rubberStretch"), stretches + 1);
    EXPECT_FLOAT_EQ(band.transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(band.transform().localScale().y, 1.0f);
    h.runFor(1.0f);
    EXPECT_FALSE(band.isBroken());
    EXPECT_FALSE(shown("Crystal"));
    pullTheBand(1.3f);
    EXPECT_EQ(timesPlayed("rubberStretch"), stretches + 2);
    EXPECT_FALSE(touchable("RubberBand"));
    waitUntilShown("Crystal", 2.0f);
    EXPECT_TRUE(band.isBroken());
    EXPECT_FALSE(shown("Rock"));

    // The platform does nothing while the shape is away from its socket.
    play.tap("RotatingShape");
    EXPECT_FALSE(shown("Shape"));
    EXPECT_TRUE(touchable("Wheel"));

    // The stamp is refused before the wax is poured and the spoon has gone.
    const glm::vec2 stampHome = at("Stamp");
    use("Stamp", "StampOnLetter");
    h.runFor(0.6f);
    EXPECT_LT(glm::distance(at("Stamp"), stampHome), 1e-3f);
    use("Spoon", "SwipedSpoon");
    h.runFor(0.5f); // the wax still pours
    use("Stamp", "StampOnLetter");
    h.runFor(0.6f);
    EXPECT_LT(glm::distance(at("Stamp"), stampHome), 1e-3f);
    EXPECT_FALSE(touchable("Letter"));

    // The deer wakes only with its last horn.
    use("HornLeft", "DeerHornLeftOn");
    h.runFor(0.4f);
    EXPECT_FALSE(touchable("Deer"));
    use("HornRight", "DeerHornRightOn");
    EXPECT_TRUE(touchable("Deer"));
}

} // namespace

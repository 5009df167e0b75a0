/*
 * Tests the notebook puzzle first as bare rules on numbers and then the library location through
 * taps, swipes, drags and hint clicks. The fixtures build on one another: the first supplies the
 * list of finds, the next opens the location and starts play, and the last also opens the notebook
 * and scopes the screen to it. A scene test makes a gesture, lets simulated time run until the
 * animation is over and then reads the state. Shorter waits check what is refused in the middle of
 * an animation.
 */
#include "core/progress/ResourceManager.h"
#include "interaction/drag/DragSlot.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/prequel/library/ItemLast_PreqLibrary.h"
#include "locations/prequel/library/LampPreqLibrary.h"
#include "locations/prequel/library/NotebookGame.h"
#include "locations/prequel/library/NotebookRules.h"
#include "platform/physics/Collider2D.h"
#include "support/LibraryPreqSteps.h"

#include <vector>

namespace {

using game::NotebookRules;
using game::SwipeDirection;
// Means an empty slot when pieceIn returns it, and no wrong piece when a hint carries it.
constexpr int N = NotebookRules::NONE;

// A hint names the first slot that is empty or wrong, the piece of its id and the wrong piece.
TEST(NotebookRulesTest, AHintMovesTheRightPieceIntoTheFirstSlotNotYetRight) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> placed; // piece, slot
        // Written as slot, piece, wrong piece. With piece 1 already in slot 0, the next slot is 1,
        // whose id 2 belongs to piece 2, so the row expects {1, 2, N}. nullopt means there is no
        // move to suggest.
        std::optional<NotebookRules::HintMove> hint;
        bool solved;
    };
    // Pieces 0, 1, 2 with ids 0, 1, 2; slots with ids 1, 2, 0.
    const std::vector<Case> cases{
        {"nothing placed", {}, NotebookRules::HintMove{0, 1, N}, false},
        {"the first slot right", {{1, 0}}, NotebookRules::HintMove{1, 2, N}, false},
        {"a wrong piece in the first slot", {{0, 0}}, NotebookRules::HintMove{0, 1, 0}, false},
        {"the right piece in another slot", {{1, 2}}, NotebookRules::HintMove{0, 1, N}, false},
        {"the right piece in another slot, a wrong one in the target",
         {{2, 0}, {1, 1}},
         NotebookRules::HintMove{0, 1, 2},
         false},
        {"all but the last", {{1, 0}, {2, 1}}, NotebookRules::HintMove{2, 0, N}, false},
        {"every slot right", {{1, 0}, {2, 1}, {0, 2}}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        // New rules for each row, so no placement carries over. The first list holds the ids of
        // the pieces by index, the second those of the slots.
        NotebookRules rules({0, 1, 2}, {1, 2, 0});
        for (auto [piece, slot] : c.placed) {
            // A refused placement ends the test here, since the hint would then be judged on
            // another layout than the row describes.
            ASSERT_TRUE(rules.place(piece, slot)) << c.what;
        }
        const auto hint = rules.hint();
        // Has to be an ASSERT: the block below dereferences c.hint after testing only the computed
        // hint.
        ASSERT_EQ(hint.has_value(), c.hint.has_value()) << c.what;
        if (hint) {
            EXPECT_EQ(hint->slot, c.hint->slot) << c.what;
            EXPECT_EQ(hint->piece, c.hint->piece) << c.what;
            EXPECT_EQ(hint->wrongPiece, c.hint->wrongPiece) << c.what;
        }
        EXPECT_EQ(rules.isSolved(), c.solved) << c.what;
    }
}

TEST(NotebookRulesTest, ASlotTakesOnePieceAndAMovedPieceLeavesItsSlot) {
    NotebookRules rules({0, 1}, {0, 1});
    EXPECT_TRUE(rules.place(0, 0));
    EXPECT_FALSE(rules.place(1, 0)) << "a held slot refuses";
    // Piece 0 moves without a lift in between, so place itself has to empty slot 0.
    EXPECT_TRUE(rules.place(0, 1));
    EXPECT_EQ(rules.pieceIn(0), N);
    EXPECT_EQ(rules.pieceIn(1), 0);
    rules.lift(0);
    EXPECT_EQ(rules.pieceIn(1), N);
    // With two pieces and two slots, piece 5 and slot 7 are out of range; both calls answer false
    // instead of indexing.
    EXPECT_FALSE(rules.place(5, 0));
    EXPECT_FALSE(rules.place(0, 7));
    EXPECT_TRUE(NotebookRules({}, {}).isSolved()) << "an empty page is whole";
    // The only slot wants id 3 and the only piece has id 0, so the hint stays empty although the
    // slot is not filled.
    EXPECT_FALSE(NotebookRules({0}, {3}).hint().has_value()) << "no piece of the slot's id";
}

class LibraryPreqVisitTest : public test::LibraryPreqSteps {
protected:
    test::FindSteps everything() { return libraryPreqFinds(); }
};

TEST_F(LibraryPreqVisitTest, WalkthroughFindsEverythingAndTheKeyOpensTheBook) {
    playThrough(game::LocName::Preq_Library, test::Visit::first, everything(), [&] { openTheBook(); });
}

// Uses the same finds and the same ending as the first visit; only the Visit argument differs.
TEST_F(LibraryPreqVisitTest, TheCompletedLibraryIsPlayedAgainToTheBook) {
    playThrough(game::LocName::Preq_Library, test::Visit::replay, everything(), [&] { openTheBook(); });
}

// Opens the location and starts play before each test. The two visit tests above stay on the base
// fixture and hand the location to playThrough instead.
class LibraryPreqTest : public LibraryPreqVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::Preq_Library);
        startPlay();
    }
};

TEST_F(LibraryPreqTest, TheCarafeWatersOnlyAGrownCactus) {
    auto& carafe = item<game::ItemDefDrag_2>("Carafe");
    use("Carafe", "Pot");
    // Long enough for the refused carafe to be back at originPos, which the distance check below
    // relies on.
    h.runFor(0.5f);
    EXPECT_FALSE(carafe.isPlaced());
    EXPECT_LT(glm::length(glm::vec2(carafe.transform().position()) - glm::vec2(carafe.originPos())), 1e-3f);
    use("Seed", "Pot");
    h.runFor(0.7f);
    use("Carafe", "Pot"); // the cactus still growing
    EXPECT_FALSE(carafe.isPlaced());
    // Brings the time since the seed from 0.7 s, when the carafe is refused, to 1.7 s, when it is
    // accepted. The end of the growth has to lie between the two.
    h.runFor(1.0f);
    use("Carafe", "Pot");
    EXPECT_TRUE(carafe.isPlaced());
}

TEST_F(LibraryPreqTest, TheLampSlidesOnlyToTheOtherSideAndTheNoseIsTakenOnlyInItsLight) {
    auto& lamp = item<game::LampPreqLibrary>("Lamp");
    int arrivals = 0;
    // Counts finished changes of side, so a swipe that leads nowhere must leave it at 0.
    lamp.onLampSideChanged.add([&](bool) { ++arrivals; });
    const glm::vec2 start = at("Lamp");
    // The lamp starts on the right, so none of these three directions may move it. Each wait is as
    // long as the one for a real slide, so a late move would show too.
    for (SwipeDirection d : {SwipeDirection::up, SwipeDirection::down, SwipeDirection::right}) {
        play.swipe("Lamp", d);
        h.runFor(1.1f);
    }
    EXPECT_EQ(arrivals, 0);
    EXPECT_LT(glm::length(at("Lamp") - start), 1e-3f);
    EXPECT_FALSE(touchable("Nose"));
    // The light goes on before the slide; the nose can be touched once the lit lamp has arrived on
    // the left.
    play.tap("Lamp");
    EXPECT_TRUE(lamp.isLightOn);
    EXPECT_TRUE(shown("LightOn"));

    play.swipe("Lamp", SwipeDirection::left);
    EXPECT_FALSE(touchable("Lamp")) << "no touch while it slides";
    h.runFor(1.1f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(lamp.isOnLeft());
    EXPECT_TRUE(touchable("Nose"));
    play.swipe("Lamp", SwipeDirection::left);
    h.runFor(1.1f);
    EXPECT_EQ(arrivals, 1) << "a second left swipe on the left";

    auto& nose = item<game::ItemDefDrag_2>("Nose");
    use("Nose", "NoseSpot"); // no glue yet
    EXPECT_FALSE(nose.isPlaced());
    h.runFor(0.5f);
    use("Glue", "NoseSpot");
    EXPECT_FALSE(touchable("Nose")) << "not while the glue goes on";
    EXPECT_FALSE(touchable("Lamp"));
    // The glue blocks both the nose and the lamp; after this wait the lamp can be swiped again.
    h.runFor(2.1f);
    EXPECT_TRUE(touchable("Lamp"));
    play.swipe("Lamp", SwipeDirection::right);
    h.runFor(1.1f);
    EXPECT_FALSE(touchable("Nose")) << "in the dark again";
}

TEST_F(LibraryPreqTest, TheParrotOnlyCroaksBeforeEverythingIsFoundAndTheBookIsShut) {
    auto& goal = item<game::ItemLast_PreqLibrary>("Parrot");
    play.tap("Parrot");
    EXPECT_EQ(clipOf("Parrot"), game::ItemLast_PreqLibrary::CLICK);
    // Outlasts the click clip, after which the parrot returns to its idle clip without another
    // tap.
    h.runFor(0.8f);
    EXPECT_EQ(clipOf("Parrot"), game::ItemLast_PreqLibrary::IDLE);
    EXPECT_FALSE(touchable("Key"));
    EXPECT_FALSE(item<plat::Collider2D>("Book").enabled());
    EXPECT_TRUE(goal.gameObject().activeSelf());
}

// The notebook open, nothing placed yet.
class NotebookTest : public LibraryPreqTest {
protected:
    // The base SetUp comes first because it opens the location that holds the notebook. The wait
    // lets the notebook finish opening before a test drags pieces.
    void SetUp() override {
        LibraryPreqTest::SetUp();
        play.tap("Notebook");
        h.runFor(1.1f);
        scopeScreenTo({"Notebook"});
    }
    game::NotebookGame& game() { return item<game::NotebookGame>("Notebook"); }
    // Gives nullptr for an empty slot. The tests compare addresses, so they check which piece is
    // there, not just that there is one.
    game::ItemDragToSlots* pieceIn(const std::string& slot) { return item<game::DragSlot>(slot).item.get(); }
    void pressHint() { play.click(item<game::MiniGameUI>("Notebook").gameObject()); }
};

TEST_F(NotebookTest, ADoubleHintPressSpendsOneHintForOnePiece) {
    auto& rm = game::ResourceManager::shared();
    // From 3, the first press leaves 2, the press during the flight spends nothing, and the one
    // after the landing leaves 1.
    rm.setHintsCount(3);
    auto* ui = game().miniUi.get();
    ASSERT_NE(ui, nullptr);
    ui->hintClicked();
    h.runFor(0.1f);
    ui->hintClicked(); // again while the piece flies
    EXPECT_EQ(rm.HintsCount(), 2);
    h.runFor(1.1f);
    EXPECT_EQ(pieceIn("Slot0"), &item<game::ItemDragToSlots>("Piece1"));
    EXPECT_EQ(pieceIn("Slot1"), nullptr) << "one piece per hint";
    ui->hintClicked();
    h.runFor(1.1f);
    EXPECT_EQ(rm.HintsCount(), 1);
    EXPECT_EQ(pieceIn("Slot1"), &item<game::ItemDragToSlots>("Piece2"));
}

TEST_F(NotebookTest, AHintSendsTheWrongPieceHomeAndFreesTheSlotTheRightOneLeft) {
    game::ResourceManager::shared().setHintsCount(3);
    auto& moon = item<game::ItemDragToSlots>("Piece0");
    auto& star = item<game::ItemDragToSlots>("Piece1");
    use("Piece0", "Slot0"); // the moon where the star belongs
    use("Piece1", "Slot2"); // the star where the moon belongs
    ASSERT_EQ(pieceIn("Slot0"), &moon);
    ASSERT_EQ(pieceIn("Slot2"), &star);
    // Slot0 is the first wrong slot, so this one hint sends Piece0 home and moves Piece1 over from
    // Slot2. Piece0 belongs in Slot2 but is not placed there, as that would take another hint.
    game().miniUi->hintClicked();
    h.runFor(1.1f);
    EXPECT_EQ(pieceIn("Slot0"), &star);
    EXPECT_EQ(pieceIn("Slot2"), nullptr) << "the slot the star left stays empty";
    EXPECT_EQ(moon.curSlot(), nullptr);
    EXPECT_LT(glm::length(moon.transform().localPosition() - moon.originLocPos()), 1e-3f);
    EXPECT_FALSE(game().isSolved());
}

TEST_F(NotebookTest, HintsSolveItLikeHandsAndClickingTheOpenNotebookClosesIt) {
    game::ResourceManager::shared().setHintsCount(5);
    int overs = 0;
    game().OnGameOver.add([&] { ++overs; });
    use("Piece2", "Slot2"); // a wrong piece, dropped by hand
    // Three hints are enough: Piece1 goes to Slot0, Piece2 leaves Slot2 for Slot1, and Piece0
    // takes the freed Slot2. Each wait lets the piece land, because a press during a flight does
    // nothing.
    for (int i = 0; i < 3; ++i) {
        game().miniUi->hintClicked();
        h.runFor(1.1f);
    }
    EXPECT_TRUE(game().isSolved());
    EXPECT_EQ(overs, 1);
    // A press on the solved page must not raise OnGameOver a second time.
    game().miniUi->hintClicked();
    h.runFor(1.1f);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(touchable("Piece0"));
    waitUntilShown("NotebookClosed", 6.0f);
    EXPECT_FALSE(shown("Notebook"));
}

TEST_F(NotebookTest, APieceDroppedOutOfReachGoesBackAndTheNotebookClosesWithoutLosingPieces) {
    auto& moon = item<game::ItemDragToSlots>("Piece0");
    use("Piece0", "Slot2");
    ASSERT_EQ(pieceIn("Slot2"), &moon);
    play.dragTo("Piece0", at("Notebook") + glm::vec2(0.0f, 2.4f)); // above the page, no slot near
    h.runFor(0.5f);
    EXPECT_EQ(pieceIn("Slot2"), nullptr) << "the slot it was taken from stays free";
    EXPECT_LT(glm::length(moon.transform().localPosition() - moon.originLocPos()), 1e-3f);
    // Placed again so that the notebook closes with a piece in a slot: the slot must keep it while
    // the piece stops taking touches.
    use("Piece0", "Slot2");
    play.tap("Notebook");
    h.runFor(1.1f);
    EXPECT_FALSE(game().isOpened());
    EXPECT_EQ(pieceIn("Slot2"), &moon);
    EXPECT_FALSE(touchable("Piece0"));
}

} // namespace

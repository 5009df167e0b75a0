#include "core/progress/DataManager.h"
#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/part3/going_home/BookControl_GoingHome.h"
#include "locations/part3/going_home/ClueControl_GoingHome.h"
#include "locations/part3/going_home/LocGoingHome.h"
#include "locations/part3/going_home/PanPipesMiniGame.h"
#include "locations/part3/going_home/StarsControl_GoingHome.h"
#include "locations/part3/going_home/WoodSignControl_GoingHome.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/GoingHomeSteps.h"
#include "ui/narrative/NarrativeCloud.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::LocName;

class GoingHomeTest : public test::GoingHomeSteps {
protected:
    // A replay with the opening talk over: every find is to be made again.
    void playFromTheStart() {
        open(LocName::GoingHome, test::Visit::replay);
        startPlay();
        openingTalk();
    }
    float alphaOf(const std::string& name) const {
        return object(name).getComponent<plat::SpriteRenderer>()->color().a;
    }
    // Counts the raises of a puzzle's completion.
    template <class T>
    int& countCompletions(T& puzzle) {
        completions_ = 0;
        puzzle.OnMiniGameComplete.addListener([this] { ++completions_; });
        return completions_;
    }
    // How far the object's angle is from the given one, in degrees either way.
    float turnedBy(const std::string& name, float angle) const {
        const float z = object(name).transform().localEulerAngles().z;
        return std::fmod(z - angle + 540.0f, 360.0f) - 180.0f;
    }
    // The dark around the open book, where a touch closes it.
    void closeTheBook() {
        play.pointer().tap(at("OpenBook") + glm::vec2(-3.5f, 2.0f));
        h.runFor(0.1f);
        scopeScreenTo({});
    }
    std::vector<int> pipeOrder() { return item<game::PanPipesMiniGame>("PipesMiniGame").order()->ids(); }

private:
    int completions_ = 0;
};

TEST_F(GoingHomeTest, WalkthroughFromTheMapThroughThePortal) {
    playThrough(LocName::GoingHome, test::Visit::first, goingHomeFinds(), [&] { goingHome(); });
}

TEST_F(GoingHomeTest, ReplayedFromTheMapToTheMapAgain) {
    playThrough(LocName::GoingHome, test::Visit::replay, goingHomeFinds(), [&] { goingHome(); });
}

// The opening talk runs on the location: leaving in the middle of it ends it, whatever line is
// open, and the location it was for never starts.
TEST_F(GoingHomeTest, TheOpeningTalkEndsWithTheLocationWhenThePlayerLeaves) {
    for (bool onTolvansLine : {true, false}) {
        SCOPED_TRACE(onTolvansLine ? "left on Tolvan's line" : "left on the sheriff's line");
        open(LocName::GoingHome);
        startPlay();
        plat::Log::clearRecent();
        auto& cloud = item<game::NarrativeCloud>("TolvanCloud");
        ASSERT_TRUE(play.runUntil([&] { return cloud.isOpened(); }, 3.0f));
        const plat::RoutineHandle talk = location<game::LocGoingHome>()->openingTalk();
        ASSERT_TRUE(talk.isRunning());
        if (!onTolvansLine) {
            ASSERT_TRUE(play.closeCloud("TolvanCloud"));
            ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
        }
        play.click(bar->backButton->gameObject());
        ASSERT_TRUE(play.runUntil([&] { return !locationRuns() && maps->gameObject().activeSelf(); }, 15.0f));
        EXPECT_FALSE(talk.isRunning()) << "the talk outlived the location";
        if (speech->isOpened()) {
            speech->closeCurrent(); // the line left open behind the map, closed when it next shows
        }
        EXPECT_FALSE(play.runUntil([&] { return speech->isOpened(); }, 3.0f))
            << "a line of the talk came on the map";
        EXPECT_FALSE(plat::Log::contains("level_started")) << "the location it was for started after it";
        EXPECT_FALSE(game::DataManager::IsLocationCompleted(LocName::GoingHome));
    }
}

TEST_F(GoingHomeTest, TheBoardIsTakenOnlyOnceEveryDartHasFlownAndTheMatThenRests) {
    playFromTheStart();
    for (int dart = 0; dart < 3; ++dart) {
        EXPECT_FALSE(touchable("DartBoard")) << "before dart " << dart;
        play.swipe("DartsMat", game::SwipeDirection::down); // not at the board
        h.runFor(0.4f);
        EXPECT_LT(glm::distance(at(n("Dart", dart)), at("DartsMat")), 0.7f) << "dart " << dart << " stays";
        play.swipe("DartsMat", game::SwipeDirection::up);
        h.runFor(0.4f);
        EXPECT_LT(glm::distance(at(n("Dart", dart)), at("DartBoard")), 0.5f) << "dart " << dart << " hits";
    }
    EXPECT_TRUE(touchable("DartBoard"));
    EXPECT_FALSE(touchable("DartsMat"));
}

// The sword takes its two parts in either order, the vase its piece only after the glue, and the
// sign's nail and hammer only in their turn.
TEST_F(GoingHomeTest, PartsAreTakenInEitherOrderOrOnlyInTheirTurn) {
    for (const std::vector<std::string>& order : std::vector<std::vector<std::string>>{
             {"SwordCover", "SwordHandle"}, {"SwordHandle", "SwordCover"}}) {
        SCOPED_TRACE(order.front() + " first");
        playFromTheStart();
        const int rang = timesPlayed("goingHomeSword");
        use(order[0], order[0] + "On");
        EXPECT_FALSE(touchable("Sword"));
        use(order[1], order[1] + "On");
        EXPECT_TRUE(touchable("Sword"));
        EXPECT_EQ(timesPlayed("goingHomeSword"), rang + 1);
    }

    const glm::vec2 shard = at("VaseShard");
    use("VaseShard", "VaseShardSpot");
    h.runFor(0.5f);
    EXPECT_LT(glm::distance(at("VaseShard"), shard), 1e-3f) << "no glue yet: it comes back";
    EXPECT_FALSE(touchable("Vase"));
    const std::string broken = play.pictureOf("VaseNiche");
    use("Glue", "VaseGlueSpot");
    use("VaseShard", "VaseShardSpot");
    ASSERT_TRUE(touchable("Vase"));
    EXPECT_NE(play.pictureOf("VaseNiche"), broken);
    play.tap("Vase");
    EXPECT_EQ(play.pictureOf("VaseNiche"), layout().object("VaseEmptyHole").picture)
        << "the niche stands empty";

    const glm::vec2 nail = at("Nail");
    use("Nail", "NailSpot");
    h.runFor(0.5f);
    EXPECT_LT(glm::distance(at("Nail"), nail), 1e-3f) << "the brick still lies there";
    play.swipe("WoodBrick", game::SwipeDirection::left);
    h.runFor(layout().tunable("brickMoveTime") + 0.1f);
    const glm::vec2 hammer = at("Hammer");
    use("Hammer", "HammerSpot");
    h.runFor(0.5f);
    EXPECT_LT(glm::distance(at("Hammer"), hammer), 1e-3f) << "no nail yet";
    use("Nail", "NailSpot");
    use("Hammer", "HammerSpot");
    EXPECT_TRUE(shown("HammerSwing"));
    EXPECT_FALSE(touchable("Sign")) << "not while the hammer swings";
    h.runFor(1.4f);
    EXPECT_EQ(item<game::WoodSignControl_GoingHome>("Controls").hits(), 3);
    EXPECT_EQ(timesPlayed("goingHomeHammerHit"), 3);
    EXPECT_FALSE(shown("HammerSwing"));
    EXPECT_FALSE(shown("WoodBrick"));
    EXPECT_TRUE(touchable("Sign"));
}

TEST_F(GoingHomeTest, APipeSlidesInWholeStepsWithinItsRowAndAWrongSwapUnlocksThePipes) {
    playFromTheStart();
    openThePipes();
    const std::vector<int> start = pipeOrder();
    const int first = start[0]; // the pipe at the left end
    const glm::vec2 home = at(n("Pipe", first));
    // Short of a step: it stays and goes back where it stood.
    play.dragTo(n("Pipe", first), home + glm::vec2(0.4f, 0.3f));
    h.runFor(0.5f);
    EXPECT_EQ(pipeOrder(), start);
    EXPECT_NEAR(at(n("Pipe", first)).x, home.x, 1e-4f);
    EXPECT_NEAR(at(n("Pipe", first)).y, home.y, 1e-4f);
    // Pushed past the left border: it stays at the end of the row.
    play.dragTo(n("Pipe", first), home - glm::vec2(2.0f, 0.0f));
    h.runFor(0.5f);
    EXPECT_EQ(pipeOrder(), start);
    EXPECT_NEAR(at(n("Pipe", first)).x, home.x, 1e-4f);

    // Onto its neighbour: the two swap; the order is still wrong, so every pipe takes touches again.
    dropPipeOn(first, start[1]);
    std::vector<int> swapped = start;
    std::swap(swapped[0], swapped[1]);
    EXPECT_EQ(pipeOrder(), swapped);
    EXPECT_NEAR(at(n("Pipe", first)).x, home.x + game::PanPipesOrder::STEP, 1e-3f);
    EXPECT_NEAR(at(n("Pipe", start[1])).x, home.x, 1e-3f);
    EXPECT_NEAR(at(n("Pipe", first)).y, home.y, 1e-4f) << "each keeps its own height";
    for (int id : start) {
        EXPECT_TRUE(touchable(n("Pipe", id))) << id;
    }
    EXPECT_FALSE(item<game::PanPipesMiniGame>("PipesMiniGame").isWon());
}

// The skip pressed while the winning swap still moves ends the puzzle once; the real pipes stay
// hidden and the solved picture's pipes fade out instead.
TEST_F(GoingHomeTest, TheLastSwapAndASkipDuringItCompleteThePipesOnce) {
    playFromTheStart();
    openThePipes();
    auto& game = item<game::PanPipesMiniGame>("PipesMiniGame");
    int& completed = countCompletions(game);
    // Every swap but the last, as the walkthrough sorts them.
    auto misplaced = [&] {
        std::vector<int> out;
        const std::vector<int> order = pipeOrder();
        for (int place = 0; place < static_cast<int>(order.size()); ++place) {
            if (order[static_cast<std::size_t>(place)] != place) {
                out.push_back(place);
            }
        }
        return out;
    };
    while (misplaced().size() > 2) {
        const int place = misplaced().front();
        dropPipeOn(place, pipeOrder()[static_cast<std::size_t>(place)]);
    }
    ASSERT_EQ(misplaced().size(), 2u);
    const int place = misplaced().front();
    dragPipeOnto(place, pipeOrder()[static_cast<std::size_t>(place)]);
    ASSERT_TRUE(game.isSwapping());
    play.pointer().tapObject("MiniGameSkipButton");
    h.runFor(2.5f);
    EXPECT_TRUE(game.isWon());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(shown("PipesMiniGame"));
    scopeScreenTo({});
    for (int id = 0; id < 6; ++id) {
        EXPECT_FALSE(object(n("Pipe", id)).activeSelf()) << id;
        EXPECT_FLOAT_EQ(alphaOf(n("WinPipe", id)), 0.0f) << id;
    }
    EXPECT_FLOAT_EQ(alphaOf("PanFlute"), 1.0f);
    EXPECT_TRUE(touchable("PanFlute"));
    EXPECT_FALSE(shown("PipesBundle"));
    game.OnSkipButtonClicked(); // a skip raised once more
    h.runFor(2.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(GoingHomeTest, StarsSnapIntoFreeCellsStayInTheirBorderAndNeverShareACell) {
    playFromTheStart();
    auto& stars = item<game::StarsControl_GoingHome>("StarsBoard");
    play.tap("Telescope");
    stars.OpenMiniGame(); // a second open while the camera moves does nothing
    EXPECT_FALSE(stars.canOpen());
    scopeScreenTo({"StarsBoard"});
    ASSERT_TRUE(play.runUntil([&] { return touchable("StarsClose"); }, 2.0f));

    const std::vector<int> cells = layout().tunableInts("constellationCells");
    placeStar(0, 0);
    EXPECT_LT(glm::distance(at("Star0"), at(n("StarCell", cells[0]))), 1e-4f) << "snapped to the centre";
    // Star 1 onto the same cell flies back to where it was picked up.
    const glm::vec2 from = at("Star1");
    play.dragTo("Star1", at(n("StarCell", cells[0])) + glm::vec2(0.1f, 0.1f));
    EXPECT_FALSE(touchable("Star1")) << "locked on its way back";
    h.runFor(0.3f);
    EXPECT_LT(glm::distance(at("Star1"), from), 1e-4f);
    EXPECT_TRUE(touchable("Star1"));
    // Dragged far past the board: it stops at the border and lies there, beside the grid.
    const plat::Bounds border = object("StarsBorder").getComponent<plat::Collider2D>()->bounds();
    play.dragTo("Star1", glm::vec2(border.min().x - 0.6f, at("Star1").y + 0.3f));
    EXPECT_NEAR(at("Star1").x, border.min().x, 1e-4f);
    EXPECT_FALSE(stars.isWon());

    // Closed without the win: the stars stay where they are for the next look.
    const glm::vec2 lying = at("Star1");
    play.tap("StarsClose");
    ASSERT_TRUE(play.runUntil([&] { return stars.canOpen(); }, 2.0f));
    scopeScreenTo({});
    EXPECT_TRUE(touchable("Telescope"));
    EXPECT_FALSE(touchable("Star0"));
    lookAtTheSky();
    EXPECT_LT(glm::distance(at("Star1"), lying), 1e-4f);
    EXPECT_LT(glm::distance(at("Star0"), at(n("StarCell", cells[0]))), 1e-4f);
}

// The skip flies the stars to their cells and wins once, whatever raises it again; after the win
// the telescope stays locked and the stars are taken once the camera is back.
TEST_F(GoingHomeTest, TheStarsSkipWinsOnceAndTheTelescopeThenStaysLocked) {
    playFromTheStart();
    auto& stars = item<game::StarsControl_GoingHome>("StarsBoard");
    lookAtTheSky();
    placeStar(0, 0);
    play.pointer().tapObject("MiniGameSkipButton");
    EXPECT_FALSE(stars._miniGameUI->gameObject().activeSelf())
        << "no second skip to spend while the stars fly";
    stars.OnSkipButtonClicked(); // raised once more
    h.runFor(0.5f);
    const std::vector<int> cells = layout().tunableInts("constellationCells");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_LT(glm::distance(at(n("Star", static_cast<int>(i))), at(n("StarCell", cells[i]))), 1e-3f) << i;
    }
    EXPECT_TRUE(stars.isWon());
    stars.OnSkipButtonClicked();
    ASSERT_TRUE(play.runUntil([&] { return touchable("Constellation"); }, 3.0f));
    EXPECT_EQ(stars.wins(), 1);
    scopeScreenTo({});
    EXPECT_FALSE(touchable("Telescope"));
    for (int i = 0; i < layout().numbered("Star"); ++i) {
        EXPECT_FALSE(touchable(n("Star", i))) << i;
    }
    EXPECT_FLOAT_EQ(alphaOf("StarsShine"), 1.0f);
    play.tap("Constellation");
    EXPECT_TRUE(object("Constellation").getComponent<game::Findable>()->isCurrentlyFound());
}

TEST_F(GoingHomeTest, FlowersLaidInStayAndTheLooseOnesComeBackToTheSceneWhenTheBookCloses) {
    playFromTheStart();
    auto& book = item<game::BookControl_GoingHome>("BookControl");
    int& completed = countCompletions(book);
    const glm::vec2 loose = at("Flower1");
    openTheBook();
    EXPECT_LT(glm::distance(at("Flower1"), at("FlowerWait1")), 1e-3f);
    // Dropped off its page: back under the book.
    use("Flower1", "FlowerPage0");
    h.runFor(0.5f);
    EXPECT_LT(glm::distance(at("Flower1"), at("FlowerWait1")), 1e-3f);
    use("Flower0", "FlowerPage0");
    EXPECT_TRUE(book.pages()->isPlaced(0));
    closeTheBook();
    EXPECT_FALSE(shown("BookMiniGame"));
    EXPECT_LT(glm::distance(at("Flower1"), loose), 1e-3f);

    // Open and closed again while the flowers still fall: they wait in the scene, not under a
    // closed book, and take no touch there.
    play.tap("Book");
    scopeScreenTo({"BookMiniGame"});
    h.runFor(0.4f);
    closeTheBook();
    h.runFor(1.0f);
    EXPECT_FALSE(touchable("Flower1"));
    EXPECT_LT(glm::distance(at("Flower1"), loose), 1e-3f);

    openTheBook();
    EXPECT_LT(glm::distance(at("Flower0"), at("FlowerPage0")), 1e-3f)
        << "a flower laid in does not fall again";
    EXPECT_LT(glm::distance(at("Flower1"), at("FlowerWait1")), 1e-3f);
    use("Flower1", "FlowerPage1");
    use("Flower2", "FlowerPage2");
    h.runFor(0.2f);
    plat::GameObject& strip = book._miniGameUI->gameObject();
    EXPECT_TRUE(strip.activeInHierarchy()) << "the win waits a moment";
    play.pointer().tap(at("OpenBook") + glm::vec2(-3.5f, 2.0f)); // no close in that moment
    h.runFor(0.2f);
    EXPECT_FALSE(strip.activeInHierarchy());
    EXPECT_FALSE(shown("Book"));
    takeTheBook();
    EXPECT_EQ(completed, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(alphaOf(n("Flower", i)), 0.0f) << "it went with the open book";
    }
}

TEST_F(GoingHomeTest, TheBookSkipLaysEveryFlowerInAndCompletesOnce) {
    playFromTheStart();
    auto& book = item<game::BookControl_GoingHome>("BookControl");
    int& completed = countCompletions(book);
    openTheBook();
    use("Flower0", "FlowerPage0");
    use("Flower1", "FlowerPage1");
    use("Flower2", "FlowerPage2");
    play.pointer().tapObject("MiniGameSkipButton"); // in the moment before the win
    book.OnSkipButtonClicked();
    h.runFor(2.5f);
    EXPECT_EQ(completed, 1);

    // On another replay the skip alone: every flower to its page, the win 0.9 s later.
    playFromTheStart();
    auto& again = item<game::BookControl_GoingHome>("BookControl");
    int& skipped = countCompletions(again);
    openTheBook();
    use("Flower0", "FlowerPage0");
    play.pointer().tapObject("MiniGameSkipButton");
    again.OnSkipButtonClicked();
    h.runFor(0.8f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(glm::distance(at(n("Flower", i)), at(n("FlowerPage", i))), 1e-3f) << i;
    }
    EXPECT_TRUE(shown("Book")) << "the win is not yet";
    h.runFor(0.2f);
    EXPECT_FALSE(shown("Book"));
    takeTheBook();
    EXPECT_EQ(skipped, 1);
}

// The goal's chain: the diamond dropped short goes back to Radad, the mirrors lock until the
// moon's spots have faded in, three more clicks bring a mirror back, and the portal takes its
// click only once Radad has said goodbye.
TEST_F(GoingHomeTest, TheMirrorsCycleAndThePortalWaitsForRadadsGoodbye) {
    playThrough(LocName::GoingHome, test::Visit::replay, goingHomeFinds(), [&] {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        talk("RadadCloud", 4, false);
        ASSERT_TRUE(play.runUntil([&] { return touchable("Diamond"); }, 1.0f));
        EXPECT_EQ(clipOf("Radad"), "going_home_idle_key2");
        // Held, the diamond is in the sheriff's hand; let go short of the stone, it goes back to
        // Radad, who holds it out again.
        h.runFor(0.1f);
        const glm::vec2 held = at("Diamond");
        auto& pointer = play.pointer();
        pointer.pressObject("Diamond");
        pointer.moveTo(at("Radad") + glm::vec2(-1.5f, 1.5f));
        EXPECT_EQ(clipOf("Radad"), "square_idle");
        pointer.release();
        h.runFor(0.6f);
        EXPECT_LT(glm::distance(at("Diamond"), held), 1e-3f);
        EXPECT_EQ(clipOf("Radad"), "going_home_idle_key2");
        use("Diamond", "DiamondPlace");
        auto& clue = item<game::ClueControl_GoingHome>("Controls");
        h.runFor(3.2f);
        EXPECT_FALSE(touchable("RightMirror")) << "the spots still fade in";
        ASSERT_TRUE(play.runUntil([&] { return touchable("RightMirror"); }, 0.3f));
        EXPECT_TRUE(shown("LeftSpot0"));
        EXPECT_TRUE(shown("RightSpot0"));

        struct Click {
            const char* mirror;
            int leftSpot;
            int rightSpot;
            float rightAngle;
            float leftAngle;
        };
        const std::vector<Click> clicks{
            {"RightMirror", 1, 0, 15.0f, 0.0f},  {"RightMirror", 2, 0, 30.0f, 0.0f},
            {"RightMirror", 0, 0, 0.0f, 0.0f},   {"RightMirror", 1, 0, 15.0f, 0.0f},
            {"LeftMirror", 1, 1, 15.0f, -15.0f}, // both spots on the diamond
        };
        for (const Click& c : clicks) {
            SCOPED_TRACE(std::string(c.mirror) + " to " + std::to_string(c.leftSpot) + "/" +
                         std::to_string(c.rightSpot));
            play.tap(c.mirror);
            EXPECT_EQ(clue.clickIndexLeft(), c.leftSpot);
            EXPECT_EQ(clue.clickIndexRight(), c.rightSpot);
            EXPECT_TRUE(shown(n("LeftSpot", c.leftSpot)));
            EXPECT_TRUE(shown(n("RightSpot", c.rightSpot)));
            EXPECT_NEAR(turnedBy("RightMirror", c.rightAngle), 0.0f, 0.01f);
            EXPECT_NEAR(turnedBy("LeftMirror", c.leftAngle), 0.0f, 0.01f);
        }
        EXPECT_TRUE(clue.isWon());
        EXPECT_FALSE(touchable("RightMirror"));
        EXPECT_FALSE(touchable("LeftMirror"));
        ASSERT_TRUE(play.runUntil([&] { return shown("Portal"); }, 1.0f));
        EXPECT_FALSE(touchable("Portal")) << "not before Radad's goodbye";
        talk("RadadCloud", 3, true);
        ASSERT_TRUE(play.runUntil([&] { return touchable("Portal"); }, 1.0f));
        play.tap("Portal");
        EXPECT_FALSE(touchable("Portal"));
    });
}

} // namespace

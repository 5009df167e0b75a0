#include "core/progress/ResourceManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/part3/tunnel/CrystalControl.h"
#include "locations/part3/tunnel/FishControl.h"
#include "locations/part3/tunnel/LastItem_Tunnel.h"
#include "locations/part3/tunnel/LightMiniGame.h"
#include "locations/part3/tunnel/LocTunnel.h"
#include "locations/part3/tunnel/MiniGameElement.h"
#include "locations/part3/tunnel/TunnelBat.h"
#include "locations/part3/tunnel/TunnelScene.h"
#include "platform/assets/AssetStore.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TunnelSteps.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using game::LocName;
using FishControl = game::LocationsData::Locations::Part_3::_11_Tunnel::FishControl;

std::string piece(int i) {
    return "LightElement" + std::to_string(i);
}

// The tunnel as the player reaches it from the third part's map.
class TunnelTest : public test::TunnelSteps {
protected:
    void openTunnel(test::Visit visit = test::Visit::first) {
        open(LocName::Tunnel, visit);
        startPlay();
        tunnelArrival();
    }
    // A replay with every find made: the goal's pipeline runs at once, up to the light puzzle.
    void atTheLightPuzzle() {
        openTunnel(test::Visit::replay);
        findInTurn(tunnelFinds());
        openTheLightPuzzle();
    }
    game::LightMiniGame& light() { return item<game::LightMiniGame>("LightMiniGame"); }
    bool lit(int i) { return item<game::MiniGameElement>(piece(i)).isLit(); }
    int litRun() {
        int n = 0;
        while (n < layout().numbered("LightElement") && lit(n)) {
            ++n;
        }
        return n;
    }
};

TEST_F(TunnelTest, WalkthroughFromTheMapThroughTheLightPuzzleToTheBlast) {
    open(LocName::Tunnel, test::Visit::first);
    EXPECT_TRUE(shown("Tolvan")) << "Tolvan is there for the talk";
    EXPECT_EQ(clipOf("Tolvan"), "idle3");
    startPlay();
    EXPECT_TRUE(shown("Tolvan")) << "the talk goes on after the sheriff's first line";
    tunnelArrival();
    EXPECT_FALSE(shown("Tolvan")) << "and gone for the search";
    findInTurn(tunnelFinds());
    tunnelWayOut();
    endsOnTheMap();
    EXPECT_EQ(storedMask(), 0b111111);
    EXPECT_EQ(timesPlayed("tunnelShortCircuit"), 1);
    EXPECT_EQ(timesPlayed("tunnelExplosion"), 1);
}

TEST_F(TunnelTest, TheCompletedTunnelIsPlayedAgainToTheBlast) {
    openTunnel(test::Visit::replay);
    findInTurn(tunnelFinds());
    tunnelWayOut();
    endsOnTheMap();
}

// The chain starts dark, every piece on a wrong state, and its mask has one bit per piece.
TEST_F(TunnelTest, TheChainStartsScrambledAndDarkWithABitPerPiece) {
    atTheLightPuzzle();
    const int n = layout().numbered("LightElement");
    EXPECT_EQ(light().WIN_STATE_MASK(), (1 << n) - 1);
    EXPECT_EQ(light().gameState(), 0);
    for (int i = 0; i < n; ++i) {
        const auto& element = item<game::MiniGameElement>(piece(i));
        EXPECT_FALSE(element.IsInCorrectState()) << piece(i);
        EXPECT_FALSE(lit(i)) << piece(i);
        EXPECT_EQ(shownState(i), static_cast<int>(element.currentState())) << "turned as it stands";
        EXPECT_TRUE(touchable(piece(i)));
    }
    EXPECT_TRUE(shown("TopCrystalPassive"));
    EXPECT_FALSE(shown("TopCrystal"));
    EXPECT_TRUE(shown("FireAnimPlaceholder"));
}

// The light runs from the lamp as far as the pieces stand right; a right piece turned wrong puts
// out everything behind it, and a right piece behind a wrong one keeps its bit but stays dark.
TEST_F(TunnelTest, TheLightRunsAsFarAsThePiecesStandRight) {
    atTheLightPuzzle();
    struct Step {
        int piece;
        bool right; // turned onto a right state, else one tap off it
        int mask;
        int litRun;
    };
    const Step steps[] = {
        {1, true, 0b000010, 0}, {0, true, 0b000011, 2},  {3, true, 0b001011, 2},
        {2, true, 0b001111, 4}, {1, false, 0b001101, 1}, {1, true, 0b001111, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(piece(s.piece));
        turnRight(s.piece);
        if (!s.right) {
            const auto& element = item<game::MiniGameElement>(piece(s.piece));
            // One tap back, onto a state that is not right.
            play.tap(piece(s.piece));
            ASSERT_FALSE(element.IsInCorrectState());
        }
        EXPECT_EQ(light().gameState(), s.mask);
        EXPECT_EQ(litRun(), s.litRun);
        for (int i = s.litRun; i < layout().numbered("LightElement"); ++i) {
            EXPECT_FALSE(lit(i)) << "dark behind the run: " << piece(i);
        }
    }
    EXPECT_EQ(timesPlayed("tunnelShortCircuit"), 0) << "no show before the whole chain stands";
}

TEST_F(TunnelTest, FourTapsBringAPieceBackToItsTurn) {
    atTheLightPuzzle();
    const glm::vec3 before = object(piece(4)).transform().localEulerAngles();
    std::vector<int> seen;
    for (int t = 0; t < 4; ++t) {
        play.tap(piece(4));
        seen.push_back(shownState(4));
    }
    EXPECT_NEAR(object(piece(4)).transform().localEulerAngles().z, before.z, 0.01f);
    const int first = seen.front();
    for (int t = 1; t < 4; ++t) {
        EXPECT_EQ(seen[static_cast<std::size_t>(t)], (first - t + 4) % 4) << "each tap one state back";
    }
}

// A quick double tap is two taps: the piece goes two states back.
TEST_F(TunnelTest, ADoubleTapTurnsAPieceTwoStatesBack) {
    atTheLightPuzzle();
    const int before = shownState(2);
    play.doubleTap(piece(2));
    EXPECT_EQ(shownState(2), (before + 2) % 4);
    EXPECT_EQ(static_cast<int>(item<game::MiniGameElement>(piece(2)).currentState()), shownState(2));
}

// The win starts the end show once and locks the chain: the pieces take no touch, the skip is gone
// from the overlay, and even the overlay's skip raised during the show starts nothing more.
TEST_F(TunnelTest, TheEndShowStartsOnceAndTakesTheSkipAway) {
    atTheLightPuzzle();
    const int skips = game::ResourceManager::shared().SkipsCount();
    lightTheChain();
    EXPECT_EQ(light().gameState(), light().WIN_STATE_MASK());
    EXPECT_EQ(light().endShowsStarted(), 1);
    EXPECT_EQ(litRun(), layout().numbered("LightElement")) << "the whole chain lit";
    for (int i = 0; i < layout().numbered("LightElement"); ++i) {
        EXPECT_FALSE(touchable(piece(i))) << piece(i);
    }
    EXPECT_FALSE(shown("MiniGameSkipButton"));
    auto& ui = *light().miniGameUI.get();
    ui.onSkipClicked.invoke();
    h.runFor(0.2f);
    EXPECT_EQ(light().endShowsStarted(), 1);
    EXPECT_EQ(game::ResourceManager::shared().SkipsCount(), skips) << "no skip spent";
    ASSERT_TRUE(play.runUntil([&] { return clipOf("FireAnim") == "animation"; }, 2.0f));
    EXPECT_TRUE(shown("TopCrystal"));
    EXPECT_FALSE(shown("TopCrystalPassive"));
    EXPECT_FALSE(shown("FireAnimPlaceholder"));
    ASSERT_TRUE(play.runUntil([&] { return !shown("LightMiniGame"); }, 3.0f));
    EXPECT_TRUE(item<game::LastItem_Tunnel>("TunnelExit").isGameFinished);
    EXPECT_EQ(timesPlayed("tunnelShortCircuit"), 1);
    scopeScreenToTheGoal();
    talk("TolvanCloud", 1, true);
    endsOnTheMap();
}

// A puzzle started again after its run (as a replay of the board would) takes one step per tap
// and has its skip again.
TEST_F(TunnelTest, StartedAgainThePuzzleStepsOncePerTapAndSkipsAgain) {
    atTheLightPuzzle();
    play.tap("MiniGameSkipButton");
    ASSERT_TRUE(play.runUntil([&] { return !shown("LightMiniGame"); }, 4.0f));
    using S = game::ElementState;
    ASSERT_TRUE(light().StartAt(item<game::LastItem_Tunnel>("TunnelExit"),
                                {S::State_2, S::State_3, S::State_1, S::State_1, S::State_4, S::State_2}));
    EXPECT_TRUE(shown("LightMiniGame"));
    EXPECT_TRUE(shown("TopCrystalPassive"));
    EXPECT_FALSE(shown("TopCrystal"));
    EXPECT_TRUE(shown("FireAnimPlaceholder")) << "the last run's fire is out";
    EXPECT_FALSE(shown("FireAnim"));
    const int before = shownState(0);
    play.tap(piece(0));
    EXPECT_EQ(shownState(0), (before + 3) % 4) << "one state back, not two";
    EXPECT_EQ(light().gameState(), 0b000001);
    EXPECT_TRUE(shown("MiniGameSkipButton"));
    light().miniGameUI->skipClicked(); // the button's own call: the sheriff's line is open over it
    EXPECT_EQ(light().gameState(), light().WIN_STATE_MASK());
    EXPECT_EQ(light().endShowsStarted(), 2) << "one show for each run";
}

// A skip with some pieces already right still turns every piece to its first right state, spends
// one skip and starts one show.
TEST_F(TunnelTest, ASkipTurnsEveryPieceToItsFirstRightStateAndEndsOnce) {
    atTheLightPuzzle();
    turnRight(0);
    turnRight(3);
    const int skips = game::ResourceManager::shared().SkipsCount();
    ASSERT_GT(skips, 0);
    play.tap("MiniGameSkipButton");
    EXPECT_EQ(game::ResourceManager::shared().SkipsCount(), skips - 1);
    for (int i = 0; i < layout().numbered("LightElement"); ++i) {
        EXPECT_EQ(shownState(i), layout().tunableInts(piece(i) + "_right").front()) << piece(i);
    }
    EXPECT_EQ(light().endShowsStarted(), 1);
    EXPECT_FALSE(shown("MiniGameSkipButton"));
    ASSERT_TRUE(play.runUntil([&] { return !shown("LightMiniGame"); }, 4.0f));
    EXPECT_EQ(timesPlayed("tunnelShortCircuit"), 1);
    EXPECT_EQ(game::ResourceManager::shared().SkipsCount(), skips - 1);
    scopeScreenToTheGoal();
    talk("TolvanCloud", 1, true);
    endsOnTheMap();
}

// The bomb goes onto the rocks, Tolvan walks off backwards, and the rocks fly to their places in a
// random order; the tunnel ends only after the longest flight.
TEST_F(TunnelTest, TheRocksFlyApartAndTheEndWaitsForTheLongestFlight) {
    atTheLightPuzzle();
    lightTheChain();
    ASSERT_TRUE(play.runUntil([&] { return !shown("LightMiniGame"); }, 5.0f));
    scopeScreenToTheGoal();
    auto& goal = item<game::LastItem_Tunnel>("TunnelExit");
    // Read as the tunnel ends: the location goes with the end.
    double endedAt = -1.0;
    float longest = 0.0f;
    std::vector<float> offTarget;
    location<game::LocTunnel>()->locEndedCallback.add([&](game::Location*, bool) {
        endedAt = e.time().time();
        longest = goal.longestRockFlight();
        for (int i = 0; i < layout().numbered("WallRock"); ++i) {
            offTarget.push_back(
                glm::distance(at("WallRock" + std::to_string(i)), at("WallRockTarget" + std::to_string(i))));
        }
    });
    talk("TolvanCloud", 1, true);
    ASSERT_TRUE(play.runUntil([&] { return shown("BombOnRock"); }, 2.0f))
        << "the bomb is carried to the rocks";
    EXPECT_FALSE(shown("BombMoving"));
    const auto* tolvan = goal.TolvanAnimation();
    ASSERT_NE(tolvan, nullptr);
    ASSERT_NE(tolvan->current(0), nullptr);
    EXPECT_EQ(tolvan->current(0)->animationName(), "apperar");
    EXPECT_LT(tolvan->current(0)->timeScale(), 0.0f) << "played backwards: he walks off";
    ASSERT_TRUE(play.runUntil([&] { return shown("Explosion"); }, 3.0f));
    EXPECT_FALSE(shown("Tolvan"));
    EXPECT_FALSE(shown("BombOnRock"));
    const double blastAt = e.time().time();
    ASSERT_TRUE(play.runUntil([&] { return endedAt > 0.0; }, 5.0f));
    EXPECT_GE(longest, game::LastItem_Tunnel::ROCK_FLIGHT_MIN);
    EXPECT_LE(longest, game::LastItem_Tunnel::ROCK_FLIGHT_MAX);
    EXPECT_GE(endedAt - blastAt,
              game::LastItem_Tunnel::AFTER_EXPLOSION + longest + game::LastItem_Tunnel::BEFORE_END - 0.05);
    ASSERT_EQ(offTarget.size(), static_cast<std::size_t>(layout().numbered("WallRock")));
    for (std::size_t i = 0; i < offTarget.size(); ++i) {
        EXPECT_NEAR(offTarget[i], 0.0f, 0.01f) << "rock " << i << " landed on its place";
    }
    endsOnTheMap();
}

// The mirror stays on the stone only while the fish is up there looking about.
TEST_F(TunnelTest, TheMirrorIsSetOnlyWhileTheFishIsUp) {
    openTunnel();
    ASSERT_TRUE(
        play.runUntil([&] { return clipOf("Fish") == "falling down" || clipOf("Fish") == "jump"; }, 8.0f));
    ASSERT_TRUE(play.runUntil([&] { return !item<FishControl>("Controls").isFishOnTop; }, 3.0f));
    const glm::vec2 home = at("Mirror");
    use("Mirror", "MirrorSpot");
    h.runFor(0.5f);
    EXPECT_NEAR(glm::distance(at("Mirror"), home), 0.0f, 0.01f) << "back where it lay";
    EXPECT_TRUE(shown("Fish"));
    EXPECT_FALSE(touchable("Shell"));
    findShell();
    EXPECT_FALSE(shown("Fish")) << "it saw itself and is gone";
    h.runFor(8.0f);
    EXPECT_FALSE(shown("Fish")) << "its loop is over";
}

// A stone goes on the pyramid only once the one below it lies there; the pyramid stands with the
// last.
TEST_F(TunnelTest, ThePyramidIsStackedFromTheBottomUp) {
    openTunnel();
    const glm::vec2 second = at("PyramidRock1");
    use("PyramidRock1", "PyramidSpot");
    h.runFor(0.5f);
    EXPECT_NEAR(glm::distance(at("PyramidRock1"), second), 0.0f, 0.01f) << "nothing under it yet";
    EXPECT_TRUE(shown("PyramidRock1"));
    use("PyramidRock0", "PyramidSpot");
    use("PyramidRock1", "PyramidSpot");
    EXPECT_FALSE(shown("Pyramid")) << "one stone short";
    use("PyramidRock2", "PyramidSpot");
    EXPECT_TRUE(touchable("Pyramid"));
}

// The bucket shows only with every piece of ice in it.
TEST_F(TunnelTest, TheBucketShowsOnlyWithEveryPieceIn) {
    openTunnel();
    const int pieces = layout().numbered("Icicle");
    for (int i = 0; i < pieces; ++i) {
        EXPECT_FALSE(shown("IceShard" + std::to_string(i))) << "still up on the roof";
        play.tap("Icicle" + std::to_string(i));
        h.runFor(0.9f);
        EXPECT_FALSE(shown("Icicle" + std::to_string(i)));
        EXPECT_TRUE(touchable("IceShard" + std::to_string(i)));
    }
    for (int i = 0; i < pieces; ++i) {
        EXPECT_FALSE(shown("Bucket")) << i << " pieces in";
        use("IceShard" + std::to_string(i), "BucketSpot");
    }
    EXPECT_TRUE(touchable("Bucket"));
    EXPECT_EQ(timesPlayed("tunnelIceCrack"), pieces);
}

// The key is taken only while the bat's wings are open; from then on the bat opens them with
// nothing under them, and the taking itself switches the clip without a jump in time.
TEST_F(TunnelTest, TheBatsKeyIsTakenWhileItsWingsAreOpen) {
    openTunnel();
    EXPECT_FALSE(touchable("Key")) << "under the folded wings";
    play.tap("Bat");
    EXPECT_EQ(clipOf("Bat"), "open wings s icon");
    EXPECT_FALSE(touchable("Bat")) << "busy with its wings";
    ASSERT_TRUE(play.runUntil([&] { return touchable("Key"); }, 1.0f));
    const auto& bat = item<game::TunnelBat>("Bat");
    const float before = bat.anim->current(0)->animationTime();
    play.pointer().tapObject("Key");
    EXPECT_EQ(clipOf("Bat"), "open wings");
    EXPECT_NEAR(bat.anim->current(0)->animationTime(), before, 0.1f) << "the same moment of the beat";
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Bat") == "close wings idle"; }, 3.0f));
    EXPECT_TRUE(touchable("Bat"));
    play.tap("Bat");
    EXPECT_EQ(clipOf("Bat"), "open wings") << "nothing left under them";
    EXPECT_EQ(storedMask(), 1 << 5);
}

// Taking the torch puts out its light on the wall until it is let go; once the ice has melted it
// is only a decoy and goes back to the wall.
TEST_F(TunnelTest, TheTorchMeltsTheIceOnceAndThenOnlyGoesBack) {
    openTunnel();
    play.pointer().press(at("Torch"));
    h.step();
    EXPECT_FALSE(shown("LightOnWall")) << "held away from the wall";
    play.pointer().release(at("Torch"));
    h.runFor(0.5f);
    EXPECT_TRUE(shown("LightOnWall"));
    const glm::vec2 home = at("Torch");
    findCrystal();
    EXPECT_TRUE(item<game::CrystalControl>("Controls").isMelted());
    EXPECT_NEAR(glm::distance(at("Torch"), home), 0.0f, 0.01f) << "back on its wall";
    EXPECT_TRUE(touchable("Torch"));
    EXPECT_TRUE(item<game::ItemDefDrag_2>("Torch").isDecoy);
    use("Torch", "IceSpot");
    h.runFor(0.6f);
    EXPECT_NEAR(glm::distance(at("Torch"), home), 0.0f, 0.01f) << "a decoy goes back";
    EXPECT_TRUE(shown("LightOnWall"));
    EXPECT_FALSE(shown("FireOnIce"));
}

// The mushrooms are picked only once the stream, let through, has risen round them.
TEST_F(TunnelTest, TheMushroomsArePickedOnlyOnceTheWaterHasRisen) {
    openTunnel();
    EXPECT_FALSE(touchable("Mushrooms")) << "dry behind the stone";
    const float low = object("Water").transform().localScale().y;
    play.swipe("BigRock", game::SwipeDirection::right);
    h.runFor(0.5f);
    EXPECT_NEAR(object("Water").transform().localScale().y, low, 0.001f) << "the wrong way: the stone stays";
    play.swipe("BigRock", game::SwipeDirection::left);
    EXPECT_EQ(timesPlayed("tunnelWater"), 1);
    h.runFor(0.6f);
    EXPECT_FALSE(touchable("Mushrooms")) << "the water still rising";
    ASSERT_TRUE(play.runUntil([&] { return touchable("Mushrooms"); }, 1.0f));
    EXPECT_NEAR(object("Water").transform().localScale().y, layout().tunable("waterTargetScale"), 0.001f);
    EXPECT_NEAR(at("BigRock").x, layout().object("BigRockMoved").pos.x, 0.01f) << "rolled out of the stream";
}

// A board the puzzle cannot play (a piece right in every state) is reported, and the tunnel goes
// on past it rather than waiting for a win that cannot come.
class TunnelWithAnUnplayableBoardTest : public TunnelTest {
protected:
    void booted() override {
        plat::Log::clearRecent();
        std::ifstream in(game::tunnelLayoutPath());
        nlohmann::json j = nlohmann::json::parse(in);
        j["tunables"]["LightElement2_right"] = {0, 1, 2, 3};
        auto edited = std::make_shared<game::LocationLayout>(game::LocationLayout::fromJson(j, "edited"));
        e.system<plat::AssetStore>().registerPrefab(
            "Tunnel",
            [edited](plat::Engine& en) -> plat::GameObject& { return game::buildTunnel(en, *edited); });
    }
};

TEST_F(TunnelWithAnUnplayableBoardTest, TheBoardIsReportedAndTheTunnelGoesOn) {
    openTunnel(test::Visit::replay);
    findInTurn(tunnelFinds());
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    talk("TolvanCloud", 2, false);
    EXPECT_TRUE(plat::Log::contains("element 2 has no wrong state"));
    EXPECT_FALSE(shown("LightMiniGame"));
    EXPECT_TRUE(item<game::LastItem_Tunnel>("TunnelExit").isGameFinished);
    talk("TolvanCloud", 1, true);
    endsOnTheMap();
}

} // namespace

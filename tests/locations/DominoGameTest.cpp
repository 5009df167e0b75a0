/*
 * Plays the domino game on the hospital's board and checks the rules object and the picture on
 * screen side by side. The fixture brings the player to the opened board, and the tests then wait
 * for the sheriff's turn, lay tiles, restart, skip or buy a hint. Waits are sums of the game's own
 * timing constants plus a little slack, so they follow those constants when they change.
 * Parameterised tests repeat one check for a won and a lost line, and for several moments of a
 * restart. The last test needs no scene: it walks through the possible games on copies of the
 * rules and compares them with the layout's markers.
 */
#include "locations/part2/mental_hospital/DominoGame.h"

#include "core/progress/ResourceManager.h"
#include "interaction/layout/LocationLayout.h"
#include "locations/part2/mental_hospital/DominoRules.h"
#include "locations/part2/mental_hospital/MentalHospitalScene.h"
#include "support/MentalHospitalSteps.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using game::DominoRules;
using game::DominoSide;
using game::DominoState;
using game::LocName;

// The board as the player opens it: every object of the ward found, the first talk over.
class DominoGameTest : public test::MentalHospitalSteps {
protected:
    // The order matters: the board is opened after the finds are made and Velmira has invited the
    // sheriff. It returns without waiting for her opening move, so a test that needs the sheriff's
    // turn has to wait for it.
    void toTheBoard() {
        open(LocName::MentalHospital, test::Visit::first);
        startPlay();
        findInTurn(hospitalFinds());
        velmiraInvites();
        openTheBoard();
    }
    const game::DominoGame& board() const { return item<game::DominoGame>("DominoGame"); }
    const DominoRules& rules() const { return board().rules(); }
    // Compares positions on screen, not the rules, so it also catches a tile that the rules have
    // laid but the animation has not brought to its place.
    bool atPlace(const std::string& tile, const std::string& place) {
        return glm::distance(at(tile), at(place)) < 0.05f;
    }
    void restart() { play.tapNow("MiniGameRestartButton"); }
    // Her tile moving to the chain, seconds after the backdrop has come up.
    static constexpr float kBackdrop = game::DominoGame::DARK_BG_FADE;
    static constexpr float kHerMove = game::DominoGame::MOVE_DELAY + game::DominoGame::MOVE_DURATION;
    static constexpr float kBanner = game::DominoGame::BANNER_DURATION;
};

// Each line played to its end on a board of its own.
struct LineCase {
    const char* what;
    bool won;
};

// Joins the fixture's helpers with a parameter, so one test body serves both outcomes.
class DominoLineTest : public DominoGameTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(DominoLineTest, AWonGameClosesTheBoardAndALostOneDealsAgainWithoutTellingVelmira) {
    const LineCase& c = GetParam();
    toTheBoard();
    // Read before the first tile is laid, because a lost game has to raise it by exactly one.
    const int round = rules().round();
    playLine(c.won ? winningLine() : losingLine());
    // The line's last tile may still be answered by her move, so the result is awaited for the
    // length of one move and a second more.
    ASSERT_TRUE(play.runUntil([&] { return rules().isOver(); }, kHerMove + 1.0f));
    EXPECT_EQ(rules().state(), c.won ? DominoState::SheriffWon : DominoState::VelmiraWon);
    EXPECT_TRUE(shown("ResultBanner")) << "the result is shown";
    EXPECT_FALSE(shown("MiniGameSkipButton")) << "no skip to spend on a game that is over";
    h.runFor(kBanner + 0.2f);
    EXPECT_EQ(boardOpen(), !c.won);
    EXPECT_FALSE(touchable("GameBoard")) << "the board is offered again only after a closed game";
    // The two outcomes part here. A win closes the board and leads to the talk, while everything
    // after this block checks the new deal that follows a loss.
    if (c.won) {
        EXPECT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 1.0f)) << "the second talk";
        return;
    }
    EXPECT_EQ(rules().round(), round + 1);
    // A new deal brings the backdrop up again before her opening, so both times are in the limit.
    ASSERT_TRUE(play.runUntil([&] { return sheriffsTurn(); }, kBackdrop + kHerMove + 0.5f));
    EXPECT_TRUE(atPlace("VelmiraTile2", "PlaceLeft0")) << "her opening again";
    EXPECT_TRUE(shown("MiniGameSkipButton"));
    EXPECT_FALSE(speech->isOpened());
}

// Test names may hold only letters, digits and underscores, so the readable descriptions, which
// have spaces, cannot serve as names.
std::string lineName(const ::testing::TestParamInfo<LineCase>& info) {
    return info.param.won ? "Won" : "Lost";
}

INSTANTIATE_TEST_SUITE_P(Lines, DominoLineTest,
                         ::testing::Values(LineCase{"the hint's line on the right", true},
                                           LineCase{"three tiles on the left", false}),
                         lineName);

TEST_F(DominoGameTest, ADropIsTakenOnlyWhereTheTileFitsAndATileTurnsToMeetTheEnd) {
    struct Case {
        const char* what;
        int tile;
        std::string place; // empty: on the felt, away from both ends
        bool taken;
        float turn; // degrees about z once taken
    };
    // Her opening tile leaves a 3 on the left and a 6 on the right. It occupies PlaceLeft0 itself,
    // so the next tile on the left goes to PlaceLeft1 while the right side starts at PlaceRight0.
    // The 6:5 already has its 6 towards the chain; the 3:5 has its 3 on the outer side when laid
    // on the left, so it must turn by 180 degrees.
    const std::vector<Case> cases{
        {"6:5 on the right end 6", 3, "PlaceRight0", true, 0.0f},
        {"3:5 on the left end 3 turns", 0, "PlaceLeft1", true, 180.0f},
        {"3:5 does not fit the right end", 0, "PlaceRight0", false, 0.0f},
        {"5:5 fits neither end", 1, "PlaceLeft1", false, 0.0f},
        {"6:5 let go on the felt", 3, "", false, 0.0f},
    };
    toTheBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh deal, so a tile taken in one case cannot change the ends or the
        // hand of the next.
        restart();
        ASSERT_TRUE(play.runUntil([&] { return sheriffsTurn(); }, kBackdrop + kHerMove + 0.5f));
        const std::string tile = sheriffTile(c.tile);
        // Read after the deal has settled, since a refused tile must return to this very place.
        const glm::vec2 home = at(tile);
        if (c.place.empty()) {
            play.dragTo(tile, at("DominoFelt") + glm::vec2(-4.0f, -0.5f));
        } else {
            use(tile, c.place, layout().tunable("tileLift"));
        }
        h.runFor(0.1f);
        if (c.taken) {
            EXPECT_TRUE(atPlace(tile, c.place));
            EXPECT_NEAR(object(tile).transform().eulerAngles().z, c.turn, 0.5f);
            EXPECT_TRUE(rules().isSheriffPlaced(c.tile));
            EXPECT_FALSE(touchable(tile)) << "a laid tile stays out of play";
        } else {
            EXPECT_LT(glm::distance(at(tile), home), 0.01f) << "back in the hand at once";
            EXPECT_EQ(rules().state(), DominoState::SheriffPlaying);
            EXPECT_TRUE(touchable(tile));
        }
    }
}

TEST_F(DominoGameTest, ALaidTileStaysOutOfPlayWhenTheHandIsWokenForTheNextTurn) {
    toTheBoard();
    // Tile 3 is the 6:5, the one that fits the 6 on the right end after her opening.
    playLine({{3, true}});
    // No new deal happens here, so only her move is waited for, without the backdrop.
    ASSERT_TRUE(play.runUntil([&] { return sheriffsTurn(); }, kHerMove + 0.5f));
    EXPECT_FALSE(touchable(sheriffTile(3)));
    for (int i : {0, 1, 2}) {
        EXPECT_TRUE(touchable(sheriffTile(i))) << i;
    }
}

// Where a restart finds the game.
enum class Moment { Backdrop, HerMove, SheriffsTurn, WinBanner, LossBanner };

class DominoRestartTest : public DominoGameTest, public ::testing::WithParamInterface<Moment> {
protected:
    // Brings a newly opened board to the given moment. The checks inside can end this helper but
    // not the test that called it, so the caller has to look for a fatal failure itself.
    void reach(Moment m) {
        switch (m) {
        case Moment::Backdrop:
            h.runFor(0.3f);
            break;
        case Moment::HerMove:
            // Halfway through her delay and slide together, so the restart finds her move begun
            // but not finished.
            h.runFor(kBackdrop + kHerMove * 0.5f);
            break;
        case Moment::SheriffsTurn:
            ASSERT_TRUE(play.runUntil([&] { return sheriffsTurn(); }, kBackdrop + kHerMove + 0.5f));
            break;
        case Moment::WinBanner:
        case Moment::LossBanner:
            playLine(m == Moment::WinBanner ? winningLine() : losingLine());
            ASSERT_TRUE(play.runUntil([&] { return shown("ResultBanner"); }, kHerMove + 1.0f));
            // Stops in the middle of the banner, while its end is still pending.
            h.runFor(kBanner * 0.5f);
            break;
        }
    }
};

// A restart at any moment deals one new game: what the old one had running (her move, the
// backdrop, a banner) is stopped and never finishes into the new one.
TEST_P(DominoRestartTest, ARestartAtAnyMomentDealsOneNewGameAndTheOldOneNeverFinishes) {
    toTheBoard();
    reach(GetParam());
    ASSERT_FALSE(HasFatalFailure());
    const int round = rules().round();
    restart();
    // Long enough for an old banner to run out and for the new game's backdrop and opening to
    // finish. Anything left over from the old game would show itself within this time.
    h.runFor(kBanner + kBackdrop + kHerMove + 0.5f);
    EXPECT_EQ(rules().round(), round + 1) << "one new game, and no second one when a banner would end";
    EXPECT_TRUE(boardOpen()) << "the board stays open";
    EXPECT_FALSE(shown("ResultBanner"));
    EXPECT_FALSE(shown("GameBoard")) << "the goal is not told";
    EXPECT_FALSE(speech->isOpened());
    EXPECT_EQ(rules().state(), DominoState::SheriffPlaying);
    // An empty second entry shows that she has made one move in the new game. A move carried over
    // from the old one would fill it.
    EXPECT_EQ(rules().velmiraMoves()[1], -1) << "her opening only";
    EXPECT_TRUE(atPlace("VelmiraTile2", "PlaceLeft0"));
    // Tile 2 is left out because it is her opening and belongs on the chain.
    for (int i : {0, 1, 3}) {
        EXPECT_FALSE(rules().isVelmiraPlaced(i)) << i;
        EXPECT_FALSE(atPlace("VelmiraTile" + std::to_string(i), "PlaceLeft1")) << "her old move left undone";
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(touchable(sheriffTile(i))) << "the whole hand back, tile " << i;
    }
}

std::string momentName(const ::testing::TestParamInfo<Moment>& info) {
    // Indexed by the enum's value, so the names must stay in the order in which the moments are
    // declared.
    constexpr const char* names[] = {"Backdrop", "HerMove", "SheriffsTurn", "WinBanner", "LossBanner"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Moments, DominoRestartTest,
                         ::testing::Values(Moment::Backdrop, Moment::HerMove, Moment::SheriffsTurn,
                                           Moment::WinBanner, Moment::LossBanner),
                         momentName);

TEST_F(DominoGameTest, ASkipWinsTheGameOnceAndSpendsOneSkip) {
    toTheBoard();
    // The skip is used in a running game, after her opening has finished and the turn has passed
    // to the sheriff.
    ASSERT_TRUE(play.runUntil([&] { return sheriffsTurn(); }, kBackdrop + kHerMove + 0.5f));
    const int skips = game::ResourceManager::shared().SkipsCount();
    play.tap("MiniGameSkipButton");
    EXPECT_EQ(game::ResourceManager::shared().SkipsCount(), skips - 1);
    EXPECT_EQ(rules().state(), DominoState::SheriffWon);
    // The win by skip shows its result like a played one, so the board closes after the banner's
    // time and the second talk follows.
    ASSERT_TRUE(play.runUntil([&] { return !boardOpen(); }, kBanner + 0.5f));
    scopeScreenToTheGoal();
    const TalkLines talk = talkToTheEnd("VelmiraCloud");
    EXPECT_EQ(talk.other, 5);
    endsOnTheMap();
}

TEST_F(DominoGameTest, TheHintIsPaidOnceAndNamesTheWinningTiles) {
    toTheBoard();
    const int hints = game::ResourceManager::shared().HintsCount();
    EXPECT_FALSE(shown("DominoHintPanel"));
    play.tap("MiniGameHintButton");
    EXPECT_TRUE(shown("DominoHintPanel"));
    EXPECT_NE(play.textOf("DominoHintText").find("6:5\n5:5\n5:4"), std::string::npos);
    // The panel is already open and paid for, so this second tap must not cost another hint.
    play.tap("MiniGameHintButton");
    EXPECT_EQ(game::ResourceManager::shared().HintsCount(), hints - 1) << "paid once";
}

// However the sheriff plays, her script and his hand never need more markers than the board has.
TEST(DominoBoardTest, EveryLineOfPlayFitsTheMarkersOfTheBoard) {
    const game::LocationLayout layout = game::LocationLayout::fromFile(game::mentalHospitalLayoutPath());
    // The number of markers comes from the layout file itself, so removing a marker there makes
    // this test fail if some game needs it.
    const int places[] = {layout.numbered("PlaceLeft"), layout.numbered("PlaceRight")};
    int games = 0;
    // The function calls itself, which a plain auto lambda cannot do by its own name, so it is
    // held in a std::function and captured by reference.
    std::function<void(const DominoRules&)> explore = [&](const DominoRules& rules) {
        // Checked before the test for a finished game, so the final position of each line is
        // measured too.
        for (DominoSide side : {DominoSide::Left, DominoSide::Right}) {
            EXPECT_LE(rules.placedOn(side), places[side == DominoSide::Left ? 0 : 1]);
        }
        if (rules.isOver()) {
            ++games;
            return;
        }
        for (int i = 0; i < DominoRules::HAND_SIZE; ++i) {
            for (DominoSide side : {DominoSide::Left, DominoSide::Right}) {
                // Each try works on its own copy, so a refused tile or a finished branch leaves
                // the position unchanged for the next try. The depth is limited by his hand,
                // because each deeper call has one more of his tiles laid.
                DominoRules next = rules;
                if (!next.playSheriff(i, side)) {
                    continue;
                }
                // She may have no move to give, for example when his tile ended the game. The
                // position is then explored as it stands.
                if (const auto move = next.beginVelmiraMove()) {
                    next.completeVelmiraMove(*move);
                }
                explore(next);
            }
        }
    };
    DominoRules rules;
    // She opens the game, so her first tile is laid before the sheriff's choices branch.
    const auto opening = rules.beginVelmiraMove();
    ASSERT_TRUE(opening);
    rules.completeVelmiraMove(*opening);
    explore(rules);
    // Guards against an empty search: if his tiles were all refused, the marker checks would pass
    // without a single game having been played out.
    EXPECT_GT(games, 1);
}

} // namespace

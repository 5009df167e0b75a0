#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/layout/LocationLayout.h"
#include "locations/code_items/festival/CI_SnakePuzzle.h"
#include "locations/code_items/festival/FestivalCodeItemScene.h"
#include "locations/code_items/festival/LocFestival_CI.h"
#include "locations/FestivalSnakeSolutions.h"
#include "locations/LocationCatalogue.h"
#include "support/ContentDriver.h"
#include "support/LocationRunFixture.h"
#include "support/SceneLookup.h"
#include "support/ScreenChecks.h"

namespace {

using game::CI_LevelDescriptorFest;
using game::CI_SnakePuzzle;
using game::Pair;

constexpr int kFestivalBit = 1 << 3;

// The festival's code-item scene opened from the code-item map, the three scenes before it done.
class FestivalCodeItemTest : public test::LocationRunFixture {
protected:
    test::ContentDriver play{h};
    plat::Handle<game::LocFestival_CI> loc;
    int collected = 0;

    void SetUp() override {
        game::DataManager::SaveCodeItemInProgressFlag(true);
        for (auto done : {game::LocName::CI_Backyard, game::LocName::CI_School, game::LocName::CI_Forest}) {
            game::DataManager::SaveLocationCompleted(done, true);
        }
        LocationRunFixture::SetUp();
        game::registerLocationCatalogue(e);
        play.seeAs(test::seenAsIn(game::festivalCodeItemLayoutPath()));
        ASSERT_EQ(maps->mapType, game::MapType::MapCodeItem);
        ASSERT_TRUE(play.openLocationFromMap(game::LocName::CI_Festival));
        loc = dynamic_cast<game::LocFestival_CI*>(gm->game()->location());
        ASSERT_TRUE(loc);
        loc->OnCICollected.add([this](game::CI_Collectable*) { ++collected; });
        ASSERT_TRUE(play.closeSpeech()); // the opening monologue
    }

    glm::vec2 at(const std::string& name) { return test::worldPosOf(loc->gameObject(), name); }
    bool shown(const std::string& name) {
        return test::nodeNamed(loc->gameObject(), name).gameObject().activeInHierarchy();
    }
    void use(const std::string& tool, const std::string& place, float shift = 0.5f) {
        play.dragTo(tool, at(place) - glm::vec2(0.0f, shift));
    }
    // The centre of a cell of the board in play, as the player sees the board at x 0.
    glm::vec2 cellAt(const std::string& board, Pair cell) {
        const glm::vec2 centre = at(board + "Area");
        const float tile = 3.72f / 6.0f;
        return {centre.x - 1.86f + tile * (0.5f + static_cast<float>(cell.j)),
                centre.y + 1.86f - tile * (0.5f + static_cast<float>(cell.i))};
    }
    // Plays a level's solution by drags of the snakes' ends, cell by cell; the player follows
    // where each end is on a copy of the rules.
    void solve(const std::string& board, int level) {
        const auto layout = game::LocationLayout::fromFile(game::festivalCodeItemLayoutPath());
        CI_SnakePuzzle seen(CI_LevelDescriptorFest::fromText(game::festivalSnakeLevel(layout, level)));
        for (const test::SnakeDrag& d : test::festivalSnakeSolution(level)) {
            const auto& snake = seen.snake(d.snake);
            const auto& end = d.head ? snake.front() : snake.back();
            Pair cell{end.cell / 6, end.cell % 6};
            seen.select(CI_SnakePuzzle::Selected{d.snake, end.id});
            seen.release();
            seen.drag(cell);
            std::vector<glm::vec2> path{cellAt(board, cell)};
            for (char c : d.steps) {
                cell = cell + (c == 'U'   ? Pair{-1, 0}
                               : c == 'D' ? Pair{1, 0}
                               : c == 'L' ? Pair{0, -1}
                                          : Pair{0, 1});
                seen.drag(cell);
                path.push_back(cellAt(board, cell));
            }
            play.pointer().dragPath(path, 4);
        }
        ASSERT_TRUE(seen.isLevelCompleted());
    }
};

TEST_F(FestivalCodeItemTest, WalkthroughShakesTheCoinLooseSolvesBothBoardsAndCollectsTheTicket) {
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::festivalCodeItemLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    EXPECT_FALSE(shown("SnakeGame"));
    play.doubleTap("Squirrel");
    ASSERT_TRUE(play.runUntil([&] { return shown("Coin"); }, 4.0f));
    use("Coin", "CoinSlot");
    ASSERT_TRUE(shown("SnakeGame"));
    EXPECT_SCREEN_OK(h, screen);
    solve("Board1", 1);
    h.runFor(4.5f); // the bounce and the boards' swap
    EXPECT_LT(std::abs(at("Board2").x), 0.01f);
    solve("Board2", 2);
    ASSERT_TRUE(play.runUntil([&] { return shown("TicketHalf"); }, 3.0f));
    play.tap("TicketHalf");
    ASSERT_TRUE(shown("CodeItem"));
    play.tap("CodeItem");
    ASSERT_TRUE(play.runUntil([&] { return collected == 1; }, 8.0f));
    EXPECT_EQ(game::PlayerPrefs::GetInt("bunker_code_items_state"), kFestivalBit);
    EXPECT_FALSE(shown("SnakeGame"));
    ASSERT_TRUE(play.closeSpeech()); // the closing monologue
    ASSERT_TRUE(play.runUntil([&] { return !loc && maps->gameObject().activeSelf(); }, 5.0f));
    EXPECT_TRUE(game::DataManager::IsLocationCompleted(game::LocName::CI_Festival));
}

} // namespace

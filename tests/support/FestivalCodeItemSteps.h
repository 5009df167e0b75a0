#pragma once

#include "locations/code_items/festival/CI_LevelDescriptorFest.h"
#include "locations/code_items/festival/CI_SnakePuzzle.h"
#include "locations/code_items/festival/FestivalCodeItemScene.h"
#include "locations/FestivalSnakeSolutions.h"
#include "support/LocationFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace test {

// The festival code-item scene's walkthrough, played by gestures.
class FestivalCodeItemSteps : public virtual LocationFixture {
protected:
    void openThePuzzle() {
        play.doubleTap("Squirrel");
        ASSERT_TRUE(play.runUntil([&] { return shown("Coin"); }, 4.0f));
        use("Coin", "CoinSlot");
        ASSERT_TRUE(shown("SnakeGame"));
    }
    // The centre of a cell of the board in play, as the player sees the board at x 0.
    glm::vec2 cellAt(const std::string& board, game::Pair cell) {
        const glm::vec2 centre = at(board + "Area");
        const float tile = 3.72f / 6.0f;
        return {centre.x - 1.86f + tile * (0.5f + static_cast<float>(cell.j)),
                centre.y + 1.86f - tile * (0.5f + static_cast<float>(cell.i))};
    }
    // Plays a level's solution by drags of the snakes' ends, cell by cell; the player follows
    // where each end is on a copy of the rules.
    void solve(const std::string& board, int level) {
        game::CI_SnakePuzzle seen(
            game::CI_LevelDescriptorFest::fromText(game::festivalSnakeLevel(layout(), level)));
        for (const SnakeDrag& d : festivalSnakeSolution(level)) {
            const auto& snake = seen.snake(d.snake);
            const auto& end = d.head ? snake.front() : snake.back();
            game::Pair cell{end.cell / 6, end.cell % 6};
            seen.select(game::CI_SnakePuzzle::Selected{d.snake, end.id});
            seen.release();
            seen.drag(cell);
            std::vector<glm::vec2> path{cellAt(board, cell)};
            for (char c : d.steps) {
                cell = cell + (c == 'U'   ? game::Pair{-1, 0}
                               : c == 'D' ? game::Pair{1, 0}
                               : c == 'L' ? game::Pair{0, -1}
                                          : game::Pair{0, 1});
                seen.drag(cell);
                path.push_back(cellAt(board, cell));
            }
            play.pointer().dragPath(path, 4);
        }
        ASSERT_TRUE(seen.isLevelCompleted());
    }
    // The squirrel's coin in the slot machine, both boards solved by hand, the ticket's halves
    // joined and the code item taken; the closing line closed.
    void winTheTicket() {
        EXPECT_FALSE(play.shown("SnakeGame"));
        openThePuzzle();
        scopeScreenTo({"SnakeGame"});
        solve("Board1", 1);
        h.runFor(4.5f); // the bounce and the boards' swap
        EXPECT_LT(std::abs(at("Board2").x), 0.01f);
        solve("Board2", 2);
        scopeScreenTo({});
        waitUntilShown("TicketHalf", 3.0f);
        play.tap("TicketHalf");
        ASSERT_TRUE(play.shown("CodeItem"));
        play.tap("CodeItem");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 8.0f)); // the closing line
        EXPECT_FALSE(play.shown("SnakeGame"));
        ASSERT_TRUE(play.closeSpeech());
    }
};

} // namespace test

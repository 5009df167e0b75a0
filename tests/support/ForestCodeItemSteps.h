#pragma once

#include "locations/code_items/forest/CI_GamePlank.h"
#include "support/LocationFixture.h"

#include <string>
#include <vector>

namespace test {

// The forest code-item scene's walkthrough, played by gestures.
class ForestCodeItemSteps : public virtual LocationFixture {
protected:
    // Drops plank k with its pivot on the cell: the finger is held below what it carries.
    void dropPlank(int k, int cell) {
        play.dragTo("Plank" + std::to_string(k),
                    at("PlankTile_" + std::to_string(cell)) - glm::vec2(0.0f, game::CI_GamePlank::SHIFT_UP));
    }
    void lightAndOpenTheBox() {
        // The hook is where the lamp hangs; the finger holds the lamp half a unit above itself.
        use("Lamp", "LampPlace");
        play.swipe("ChestBack", game::SwipeDirection::down);
        waitUntilShown("ChestFront", 2.0f);
        play.tap("ChestFront");
        ASSERT_TRUE(play.shown("PuzzleClosed"));
        play.tap("PuzzleClosed");
        ASSERT_TRUE(play.shown("PlankBoard"));
        scopeScreenTo({"PlankBoard"});
        expectTheBoardsCellsDrawn();
    }
    // The grid the planks fill is drawn, and its cells filled from the start show something there
    // (no plank goes there), so a full board leaves no hole.
    void expectTheBoardsCellsDrawn() {
        int open = 0;
        int filled = 0;
        for (int i = 0; i < 25; ++i) {
            const std::string n = std::to_string(i);
            if (play.shown("BoardCell_" + n)) {
                ++open;
            } else if (play.shown("BoardBlock_" + n)) {
                ++filled;
                EXPECT_FALSE(play.pictureOf("BoardBlock_" + n).empty()) << n;
            }
        }
        EXPECT_EQ(open + filled, 25);
        EXPECT_EQ(filled, 3);
    }
    // The planks dropped on the cells of the board's answer, then the code item taken.
    void fillTheBoard() {
        const std::vector<int> answer = layout().tunableInts("plankSolution");
        for (std::size_t k = 0; k < answer.size(); ++k) {
            dropPlank(static_cast<int>(k), answer[k]);
        }
        waitUntilShown("CodeItem", 3.0f);
        h.runFor(2.0f); // faded in
        play.tap("CodeItem");
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 8.0f)); // the closing line
        ASSERT_TRUE(play.closeSpeech());
    }
    // The whole scene: the box lit and opened, the board filled and the code item taken.
    void lightTheBoxAndFillTheBoard() {
        lightAndOpenTheBox();
        if (!HasFatalFailure()) {
            fillTheBoard();
        }
    }
};

} // namespace test

#pragma once

#include <vector>

namespace game {

// The rules of the chips on the bunker's board, on place numbers alone: places joined by lines,
// each place empty or holding one chip, named by the number of its home place. A chip moves along
// one line to an empty place; the board is solved when every chip stands on its home.
class VertexBoard {
public:
    static constexpr int NONE = -1;

    // What a click on a place does, by the first rule that matches.
    enum class Click {
        ignored,    // nothing selected and the place is empty: no sound, no home test
        selected,   // nothing selected: the place's chip is selected
        deselected, // the selected place again: nothing is selected
        switched,   // another chip: it is selected instead
        refused,    // an empty place not joined to the selected one: nothing moves
        moved,      // an empty neighbour: the selected chip moves there
    };

    // Lines where the matrix is not zero; a short row has no lines past its end.
    explicit VertexBoard(const std::vector<std::vector<int>>& adjacency);

    int places() const { return static_cast<int>(graph_.size()); }
    // Whether a line joins the two places; false for a place off the board.
    bool joined(int a, int b) const;
    // The outcome of a click on place, with chips[p] the home of the chip on p (or NONE) and the
    // selected place (or NONE).
    Click click(const std::vector<int>& chips, int selected, int place) const;
    // Every place empty or holding the chip whose home it is.
    static bool allHome(const std::vector<int>& chips);
    // Whether the click plays the click sound and runs the home test.
    static bool sounds(Click c) { return c != Click::ignored && c != Click::refused; }

private:
    std::vector<std::vector<bool>> graph_;
};

} // namespace game

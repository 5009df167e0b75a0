#pragma once

#include <array>
#include <utility>

namespace game {

// The weights tower's board, knowing no scene: five rows (row 0 the top) by three sticks; a cell
// holds the number of the weight lying there (1 the smallest, 5 the largest), 0 when empty. A
// stick's weights fill its lowest rows without gaps.
class HanoiTowerRules {
public:
    static constexpr int ROWS = 5;
    static constexpr int STICKS = 3;
    using Board = std::array<std::array<int, STICKS>, ROWS>;

    // The start: stick 0 holds 4 with 1 on it, stick 1 holds 5, stick 2 holds 3 with 2 on it.
    static Board startBoard();

    HanoiTowerRules() : board_(startBoard()) {}
    explicit HanoiTowerRules(const Board& board) : board_(board) {}

    const Board& board() const { return board_; }
    int at(int row, int stick) const;
    void set(int row, int stick, int weight);
    // The row and stick of a weight; (-1, -1) when it lies nowhere (it is lifted).
    std::pair<int, int> find(int weight) const;
    // The weight leaves its cell (it is picked up).
    void lift(int weight);
    // Whether the weight may be dropped on the stick: the first weight of rows 1 to 4 from the
    // top is not smaller, or those rows are empty.
    bool canStack(int weight, int stick) const;
    // The row a weight dropped on the stick lands in: above the stick's top weight, row 4 when empty.
    int landingRow(int stick) const;
    // Writes the weight at its landing row on the stick; returns that row.
    int land(int weight, int stick);
    // The topmost occupied row of the stick; -1 when empty.
    int topRow(int stick) const;
    // The stick holds 1 to 5 from the top down.
    bool isWin(int stick) const;

private:
    static bool valid(int row, int stick);
    Board board_;
};

} // namespace game

/*
 * Keeps the weights as plain numbers in a grid and answers where one may be dropped and where it
 * comes to rest. The queries read the board as it stands, so a weight that has not been lifted
 * still counts as lying on its stick. Cell access goes through at and set, which share one bounds
 * check: outside the board a read gives 0 and a write does nothing.
 */
#include "locations/new_year/store/HanoiTowerRules.h"

namespace game {

HanoiTowerRules::Board HanoiTowerRules::startBoard() {
    return Board{{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 2}, {4, 5, 3}}};
}

bool HanoiTowerRules::valid(int row, int stick) {
    return row >= 0 && row < ROWS && stick >= 0 && stick < STICKS;
}

int HanoiTowerRules::at(int row, int stick) const {
    return valid(row, stick) ? board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(stick)] : 0;
}

void HanoiTowerRules::set(int row, int stick, int weight) {
    if (valid(row, stick)) {
        board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(stick)] = weight;
    }
}

std::pair<int, int> HanoiTowerRules::find(int weight) const {
    for (int i = 0; i < ROWS; ++i) {
        for (int j = 0; j < STICKS; ++j) {
            if (at(i, j) == weight) {
                return {i, j};
            }
        }
    }
    return {-1, -1};
}

void HanoiTowerRules::lift(int weight) {
    // A weight that lies nowhere is found at (-1, -1), which set ignores, so lifting it twice
    // changes nothing.
    const auto [i, j] = find(weight);
    set(i, j, 0);
}

bool HanoiTowerRules::canStack(int weight, int stick) const {
    // At the start, weight 2 may go on stick 1, where 5 lies, but weight 3 not on stick 0, where 1
    // is met first in row 3.
    for (int i = 1; i < ROWS; ++i) {
        if (const int below = at(i, stick); below != 0) {
            return below >= weight;
        }
    }
    return valid(0, stick);
}

int HanoiTowerRules::landingRow(int stick) const {
    // Looks one cell down: with 1 in row 3 of stick 0, the loop stops at row 2.
    for (int i = 0; i + 1 < ROWS; ++i) {
        if (at(i + 1, stick) != 0) {
            return i;
        }
    }
    return ROWS - 1;
}

int HanoiTowerRules::land(int weight, int stick) {
    const int row = landingRow(stick);
    set(row, stick, weight);
    return row;
}

int HanoiTowerRules::topRow(int stick) const {
    for (int i = 0; i < ROWS; ++i) {
        if (at(i, stick) != 0) {
            return i;
        }
    }
    return -1;
}

bool HanoiTowerRules::isWin(int stick) const {
    for (int i = 0; i < ROWS; ++i) {
        if (at(i, stick) != i + 1) {
            return false;
        }
    }
    return true;
}

} // namespace game

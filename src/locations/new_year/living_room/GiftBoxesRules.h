#pragma once

#include "playroom/tetris/TetrisTileType.h"

#include <vector>

namespace game {

// The gift boxes beside the Tetris screen, one per colour: a colour lights its box the first time
// a run of it is removed; a lost game puts every box out. The win begins once, whether all boxes
// lit or a skip brought it, and nothing lights or goes out after it.
class GiftBoxesRules {
public:
    explicit GiftBoxesRules(std::vector<TetrisTileType> boxes) : _boxes(std::move(boxes)) {}

    const std::vector<TetrisTileType>& boxes() const { return _boxes; }
    // The colours of one removal pass (those with removed tiles): the ones that lit their box now,
    // in the order given.
    std::vector<TetrisTileType> light(const std::vector<TetrisTileType>& removed);
    bool isLit(TetrisTileType colour) const;
    int litCount() const { return static_cast<int>(_lit.size()); }
    bool allLit() const { return !_boxes.empty() && _lit.size() == _boxes.size(); }
    // The game was lost: every box out.
    void clear();
    // True the first time only.
    bool beginWin();
    bool isWon() const { return _won; }

private:
    bool hasBox(TetrisTileType colour) const;

    std::vector<TetrisTileType> _boxes;
    std::vector<TetrisTileType> _lit;
    bool _won = false;
};

} // namespace game

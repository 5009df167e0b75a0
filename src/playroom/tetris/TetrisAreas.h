#pragma once

#include "playroom/tetris/TetrisTile.h"
#include "playroom/tetris/TetrisTileType.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace game {

using TetrisTileRef = std::shared_ptr<TetrisTile>;

// The runs a search found: per colour a set of board tiles, the colours in the order in which
// each first produced a run (the order they are removed in).
class TetrisAreas {
public:
    using TileSet = std::vector<TetrisTileRef>; // each tile once, in the order added
    using Entry = std::pair<TetrisTileType, TileSet>;

    // The colour's set, made (at the end of the order) when missing.
    TileSet& setFor(TetrisTileType type) {
        for (Entry& e : entries_) {
            if (e.first == type) {
                return e.second;
            }
        }
        return entries_.emplace_back(type, TileSet{}).second;
    }
    static void add(TileSet& set, const TetrisTileRef& tile) {
        if (std::find(set.begin(), set.end(), tile) == set.end()) {
            set.push_back(tile);
        }
    }
    const TileSet* find(TetrisTileType type) const {
        for (const Entry& e : entries_) {
            if (e.first == type) {
                return &e.second;
            }
        }
        return nullptr;
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace game

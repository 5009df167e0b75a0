#pragma once

#include <vector>

namespace game {

// The photo cut into tiles: each tile's cell now and its home cell, the tile selected, and the
// swap of two tiles. Solved when every tile is home.
class PhotoSwapRules {
public:
    struct Cell {
        int i = 0; // row
        int j = 0; // column
        bool operator==(const Cell&) const = default;
    };
    struct Tile {
        Cell current;
        Cell home;
    };
    enum class Outcome {
        Selected,   // nothing was selected: this tile is now
        Unselected, // the selected tile was clicked again
        Swap,       // another tile was selected: the two change places (swap() ends it)
    };
    struct Click {
        Outcome outcome = Outcome::Selected;
        int other = -1; // the tile selected before, for a swap
    };

    explicit PhotoSwapRules(std::vector<Tile> tiles) : _tiles(std::move(tiles)) {}

    int size() const { return static_cast<int>(_tiles.size()); }
    const Tile& tile(int index) const { return _tiles.at(static_cast<std::size_t>(index)); }
    int selected() const { return _selected; }

    // The selected tile stays selected through a swap until swap() is called.
    Click click(int tile);
    // The two tiles exchange their cells; nothing is selected after it.
    void swap(int a, int b);
    bool isSolved() const { return firstOutOfPlace() < 0; }
    // The first tile not in its home cell, or -1.
    int firstOutOfPlace() const;

private:
    std::vector<Tile> _tiles;
    int _selected = -1;
};

} // namespace game

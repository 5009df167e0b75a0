/*
 * Decides what a click means without changing anything: the caller passes in the chips and the
 * selection, gets an outcome back and carries it out itself. The line table is fixed at
 * construction.
 */
#include "locations/prequel/bunker/VertexBoard.h"

namespace game {

VertexBoard::VertexBoard(const std::vector<std::vector<int>>& adjacency) {
    graph_.reserve(adjacency.size());
    for (const auto& row : adjacency) {
        std::vector<bool> lines;
        lines.reserve(row.size());
        for (int v : row) {
            lines.push_back(v != 0);
        }
        graph_.push_back(std::move(lines));
    }
}

bool VertexBoard::joined(int a, int b) const {
    // Only a is tested against the number of places; b is tested against the length of a's row,
    // since rows may be short.
    if (a < 0 || b < 0 || a >= places()) {
        return false;
    }
    const auto& row = graph_[static_cast<std::size_t>(a)];
    return static_cast<std::size_t>(b) < row.size() && row[static_cast<std::size_t>(b)];
}

VertexBoard::Click VertexBoard::click(const std::vector<int>& chips, int selected, int place) const {
    const auto chipOn = [&chips](int p) {
        return p >= 0 && static_cast<std::size_t>(p) < chips.size() ? chips[static_cast<std::size_t>(p)]
                                                                    : NONE;
    };
    const bool busy = chipOn(place) != NONE;
    if (selected == NONE) {
        return busy ? Click::selected : Click::ignored;
    }
    if (place == selected) {
        return Click::deselected;
    }
    if (busy) {
        return Click::switched;
    }
    return joined(selected, place) ? Click::moved : Click::refused;
}

bool VertexBoard::allHome(const std::vector<int>& chips) {
    for (std::size_t p = 0; p < chips.size(); ++p) {
        // Chips {0, NONE, 2} pass, {1, 0, NONE} fail at place 0. An empty list passes.
        if (chips[p] != NONE && chips[p] != static_cast<int>(p)) {
            return false;
        }
    }
    return true;
}

} // namespace game

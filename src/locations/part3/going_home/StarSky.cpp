/*
 * Answers the board's geometric questions from plain points and rectangles, without touching the
 * scene.
 */
#include "locations/part3/going_home/StarSky.h"

#include <algorithm>

namespace game {

// Each axis is limited on its own; min must not exceed max, as std::clamp requires.
glm::vec2 StarSky::clamp(glm::vec2 p, const Rect& border) {
    return {std::clamp(p.x, border.min.x, border.max.x), std::clamp(p.y, border.min.y, border.max.y)};
}

// Cell edges count as inside, so a star on a shared edge covers both cells. An empty cell list
// counts as covered.
bool StarSky::covers(const std::vector<Rect>& cells, const std::vector<glm::vec2>& stars) {
    return std::all_of(cells.begin(), cells.end(), [&](const Rect& cell) {
        return std::any_of(stars.begin(), stars.end(), [&](glm::vec2 s) { return cell.contains(s); });
    });
}

int StarSky::cellAt(glm::vec2 p) const {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        if (_cells[i].contains(p)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The dropped star is skipped in the search, or it would find itself in the cell and always be
// sent back. A bad index or a point off the grid gives the default outcome, Stays with cell -1.
StarSky::Outcome StarSky::drop(int index, const std::vector<glm::vec2>& stars) const {
    if (index < 0 || index >= static_cast<int>(stars.size())) {
        return {};
    }
    const int cell = cellAt(stars[static_cast<std::size_t>(index)]);
    if (cell < 0) {
        return {};
    }
    const Rect& r = _cells[static_cast<std::size_t>(cell)];
    for (std::size_t k = 0; k < stars.size(); ++k) {
        if (static_cast<int>(k) != index && r.contains(stars[k])) {
            return {Drop::SentBack, cell};
        }
    }
    return {Drop::Snaps, cell};
}

} // namespace game

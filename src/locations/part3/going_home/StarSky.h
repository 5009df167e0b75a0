#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace game {

// The sky board of stars: its grid cells as rectangles, where a dropped star goes, and whether the
// constellation's cells are all covered. Positions are world x and y.
class StarSky {
public:
    struct Rect {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        bool contains(glm::vec2 p) const {
            return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
        }
    };
    enum class Drop {
        Stays,    // beside the grid: it lies where it was let go
        Snaps,    // into a free cell's centre
        SentBack, // the cell holds another star: back to where it was picked up
    };
    struct Outcome {
        Drop drop = Drop::Stays;
        int cell = -1;
    };

    explicit StarSky(std::vector<Rect> cells) : _cells(std::move(cells)) {}

    // The point kept inside the border.
    static glm::vec2 clamp(glm::vec2 p, const Rect& border);
    // Whether every one of the cells holds at least one of the stars.
    static bool covers(const std::vector<Rect>& cells, const std::vector<glm::vec2>& stars);

    // The first cell holding the point, or -1.
    int cellAt(glm::vec2 p) const;
    // The star of that index just let go where stars[index] says.
    Outcome drop(int index, const std::vector<glm::vec2>& stars) const;

private:
    std::vector<Rect> _cells;
};

} // namespace game

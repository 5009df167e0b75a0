#pragma once

#include <vector>

namespace game {

// The pan flute's pipes, left to right: the id of the pipe at each place. A pipe dropped on
// another swaps the two; the flute is whole when every place holds the pipe of its own id. A
// dragged pipe follows the finger sideways in whole steps between the borders.
class PanPipesOrder {
public:
    static constexpr float STEP = 0.488751f; // one place, in world units
    static constexpr float LEFT_BORDER = -1.22f;
    static constexpr float RIGHT_BORDER = 1.24f;

    // Where a pipe at x goes with the finger at fingerX: a step toward it once the finger is more
    // than a step away, never past the borders.
    static float stepToward(float x, float fingerX);

    explicit PanPipesOrder(std::vector<int> ids) : _ids(std::move(ids)) {}

    const std::vector<int>& ids() const { return _ids; }
    int size() const { return static_cast<int>(_ids.size()); }
    // The place of the pipe with that id, or -1.
    int placeOf(int id) const;
    // Places outside the flute are ignored.
    void swap(int placeA, int placeB);
    bool isSolved() const;

private:
    std::vector<int> _ids;
};

} // namespace game

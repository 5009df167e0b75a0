#pragma once

#include "locations/part3/death_square/CodeDot.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

// The rules of the basket's dot-path lock, knowing no scene: a 5 x 5 grid of dots, row 0 at the
// top. A stroke starts on a dot and runs along rows and columns from dot to dot; on release the
// dots the drawn segments pass over must be exactly the win dots, else the drawing is erased.
class DotPathLock {
public:
    static constexpr int SIZE = 5;

    // One drawn segment: from a dot to the moving end, or to the next dot once joined.
    struct Segment {
        glm::vec2 start{0.0f};
        glm::vec2 end{0.0f};
        int dot = -1; // where it starts
    };

    // dots: the grid in row-major order (SIZE x SIZE of them); winDots: indices row x SIZE + column.
    DotPathLock(std::vector<CodeDot> dots, std::vector<int> winDots);

    // A press on the dot: it becomes the current dot, linked from the one before, and a new
    // segment starts there.
    void AddNewLineFromDot(int dot);
    // The finger held at p (world): the moving end follows it on the grid lines through the
    // current dot, and joins every dot it reaches.
    void Drag(glm::vec2 p);
    // The finger lifted: true when the figure wins (latched); otherwise the drawing is erased.
    bool Release();
    // Keeps the moving end on the grid lines through the dot, off drawn segments, inside the grid.
    glm::vec2 ClampPosition(int dot, glm::vec2 p) const;
    // Everything drawn erased, the links cleared.
    void Reset();

    bool won() const { return _won; }
    int currentDot() const { return _currentDot; }
    int previousDot() const { return _previousDot; }
    const std::vector<Segment>& segments() const { return _lines; }
    const std::vector<int>& usedDots() const { return _usdedDots; }
    const CodeDot& dot(int index) const { return _board[static_cast<std::size_t>(index)]; }
    int dotCount() const { return static_cast<int>(_board.size()); }

private:
    bool CheckForWin();
    void FillUsedDots();
    int neighbour(int dot, int dRow, int dColumn) const;

    std::vector<CodeDot> _board;
    std::vector<int> _winDots;
    std::vector<Segment> _lines;
    std::vector<int> _usdedDots;
    int _currentDot = -1;
    int _previousDot = -1;
    bool _won = false;
};

} // namespace game

/*
 * Keeps the drawing as a list of segments whose last one has the moving end, plus links on the
 * dots that record which stretches are drawn. Drag clamps the finger to the grid, moves that end
 * and opens a new segment at a dot it reaches; Release compares the dots covered with the win dots
 * and either latches the win or erases the stroke. World y grows upward, so row 0 has the largest
 * y.
 */
#include "locations/part3/death_square/DotPathLock.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {

DotPathLock::DotPathLock(std::vector<CodeDot> dots, std::vector<int> winDots)
    : _board(std::move(dots)), _winDots(std::move(winDots)) {
    if (_board.size() != static_cast<std::size_t>(SIZE * SIZE)) {
        throw std::invalid_argument("the dot-path lock needs 25 dots");
    }
    for (int i = 0; i < SIZE; ++i) {
        for (int j = 0; j < SIZE; ++j) {
            CodeDot& d = _board[static_cast<std::size_t>(i * SIZE + j)];
            d.I_Coordinate = i;
            d.J_Coordinate = j;
            d.clearLinks();
        }
    }
    for (int w : _winDots) {
        if (w < 0 || w >= SIZE * SIZE) {
            throw std::invalid_argument("a win dot lies outside the grid");
        }
    }
}

int DotPathLock::neighbour(int dot, int dRow, int dColumn) const {
    const CodeDot& d = _board[static_cast<std::size_t>(dot)];
    const int i = d.I_Coordinate + dRow;
    const int j = d.J_Coordinate + dColumn;
    // The column is tested by itself: right of dot 4 would be column 5, whose plain index 5 is the
    // first dot of the next row, so -1 is returned.
    return i < 0 || j < 0 || i >= SIZE || j >= SIZE ? -1 : i * SIZE + j;
}

void DotPathLock::AddNewLineFromDot(int dot) {
    if (dot < 0 || dot >= dotCount()) {
        return;
    }
    plat::Log::line("AddNewLineFromDot");
    _previousDot = _currentDot;
    _currentDot = dot;
    // The link is stored only on the dot being left, which is why ClampPosition looks at both ends
    // of a stretch. After a reset there is no previous dot and nothing is linked.
    if (_previousDot >= 0) {
        CodeDot& from = _board[static_cast<std::size_t>(_previousDot)];
        const CodeDot& to = _board[static_cast<std::size_t>(dot)];
        if (to.I_Coordinate < from.I_Coordinate) {
            from.TopConnectedDot = dot;
        } else if (to.I_Coordinate > from.I_Coordinate) {
            from.BottomConnectedDot = dot;
        } else if (to.J_Coordinate > from.J_Coordinate) {
            from.RightConnectedDot = dot;
        } else if (to.J_Coordinate < from.J_Coordinate) {
            from.LeftConnectedDot = dot;
        }
    }
    const glm::vec2 at = _board[static_cast<std::size_t>(dot)].position;
    // Both ends start on the dot, so even a press without a drag covers that dot in FillUsedDots.
    _lines.push_back({at, at, dot});
}

void DotPathLock::Drag(glm::vec2 p) {
    if (_won) {
        return;
    }
    if (_currentDot >= 0 && !_lines.empty()) {
        p = ClampPosition(_currentDot, p);
        _lines.back().end = p;
    }
    for (int k = 0; k < dotCount(); ++k) {
        if (k == _currentDot || _currentDot < 0 || _lines.empty()) {
            continue;
        }
        const CodeDot& d = _board[static_cast<std::size_t>(k)];
        if (d.contains(p)) {
            _lines.back().end = d.position;
            AddNewLineFromDot(k);
        }
    }
}

glm::vec2 DotPathLock::ClampPosition(int dot, glm::vec2 p) const {
    const CodeDot& c = _board[static_cast<std::size_t>(dot)];
    const glm::vec2 d = c.position;
    const float dx = d.x - p.x;
    const float dy = d.y - p.y;
    const int last = SIZE - 1;
    // dx is positive when the finger is left of the dot, dy when it is below. On an outer row or
    // column a move off the grid is cancelled on that axis.
    if ((c.J_Coordinate == 0 && dx > 0.0f) || (c.J_Coordinate == last && dx < 0.0f)) {
        p.x = d.x;
    }
    if ((c.I_Coordinate == 0 && dy < 0.0f) || (c.I_Coordinate == last && dy > 0.0f)) {
        p.y = d.y;
    }
    const int up = neighbour(dot, -1, 0);
    const int down = neighbour(dot, 1, 0);
    const int left = neighbour(dot, 0, -1);
    const int right = neighbour(dot, 0, 1);
    auto at = [&](int i) -> const CodeDot& { return _board[static_cast<std::size_t>(i)]; };
    // A segment already drawn between the dot and a neighbour is not run over again.
    if (dy < 0.0f && up >= 0 && (at(up).BottomConnectedDot == dot || c.TopConnectedDot == up)) {
        p.y = d.y;
    }
    if (dy > 0.0f && down >= 0 && (at(down).TopConnectedDot == dot || c.BottomConnectedDot == down)) {
        p.y = d.y;
    }
    if (dx < 0.0f && right >= 0 && (at(right).LeftConnectedDot == dot || c.RightConnectedDot == right)) {
        p.x = d.x;
    }
    if (dx > 0.0f && left >= 0 && (at(left).RightConnectedDot == dot || c.LeftConnectedDot == left)) {
        p.x = d.x;
    }
    // The axis is chosen by the raw distances, ties going vertical. From a dot at (2, 3) a finger
    // at (2.5, 3.2) gives (2.5, 3); if the way right is already drawn, p.x is back at 2 and the
    // end stays on the dot.
    glm::vec2 r = std::abs(dx) > std::abs(dy) ? glm::vec2(p.x, d.y) : glm::vec2(d.x, p.y);
    const CodeDot& topLeft = at(0);
    const CodeDot& topRight = at(last);
    const CodeDot& bottomLeft = at(last * SIZE);
    r.x = std::clamp(r.x, topLeft.boundsMin.x, topRight.boundsMax.x);
    r.y = std::clamp(r.y, bottomLeft.boundsMin.y, topLeft.boundsMax.y);
    return r;
}

void DotPathLock::FillUsedDots() {
    _usdedDots.clear();
    for (const Segment& s : _lines) {
        const float x0 = std::min(s.start.x, s.end.x), x1 = std::max(s.start.x, s.end.x);
        const float y0 = std::min(s.start.y, s.end.y), y1 = std::max(s.start.y, s.end.y);
        for (int k = 0; k < dotCount(); ++k) {
            if (std::find(_usdedDots.begin(), _usdedDots.end(), k) != _usdedDots.end()) {
                continue;
            }
            const glm::vec2 p = _board[static_cast<std::size_t>(k)].position;
            if (p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1) {
                _usdedDots.push_back(k);
            }
        }
    }
}

bool DotPathLock::CheckForWin() {
    FillUsedDots();
    // _usdedDots holds no repeats, so equal counts plus every win dot found means the same set, in
    // whatever order it was drawn. This relies on _winDots having no repeats either.
    if (_winDots.size() != _usdedDots.size()) {
        return false;
    }
    for (int w : _winDots) {
        if (std::find(_usdedDots.begin(), _usdedDots.end(), w) == _usdedDots.end()) {
            return false;
        }
    }
    _won = true;
    plat::Log::line("Win");
    return true;
}

bool DotPathLock::Release() {
    if (_won) {
        return true;
    }
    if (CheckForWin()) {
        return true;
    }
    Reset();
    return false;
}

void DotPathLock::Reset() {
    _lines.clear();
    _usdedDots.clear();
    _currentDot = -1;
    _previousDot = -1;
    for (CodeDot& d : _board) {
        d.clearLinks();
    }
}

} // namespace game

#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace game {

// The rules of the square's web, knowing no scene: dots joined in pairs by threads, drawn in one
// stroke from the pressed dot. The stroke goes only to a dot paired with the current one, never
// draws a thread twice (either way), and may step back once along the last thread to undo it.
// The tenth thread drawn wins; lifting the finger before that erases the drawing.
class WebThreads {
public:
    static constexpr int THREADS_TO_WIN = 10;

    struct Dot {
        glm::vec2 position{0.0f};
        float radius = 0.25f;
        std::vector<int> pairs; // dots joined to this one by a thread, in scan order
    };
    // One drawn segment: a thread between two dots, or the moving one from the current dot.
    struct Segment {
        glm::vec2 start{0.0f};
        glm::vec2 end{0.0f};
        int dot = -1; // where it starts
    };

    explicit WebThreads(std::vector<Dot> dots);

    // A press on the dot (or a thread reaching it): true when this is the winning thread.
    bool AddNewLineFromDot(int dot);
    // The finger held at p (world): the moving segment follows it, and at most one paired dot
    // under it is handled; true when that drew the winning thread.
    bool Drag(glm::vec2 p);
    // The finger lifted (or the puzzle closed): the drawing is erased; the current dot stays.
    void Reset();

    int currentDot() const { return _currentDot; }
    int previousDot() const { return _previousDot; }
    bool hasMovingSegment() const { return _moving; }
    const std::vector<Segment>& segments() const { return _lines; }
    // Dots reached from the dot by a drawn thread.
    const std::vector<int>& ConnectedToDots(int dot) const {
        return _connected[static_cast<std::size_t>(dot)];
    }
    int threads() const;
    int dotCount() const { return static_cast<int>(_dots.size()); }
    const Dot& dot(int index) const { return _dots[static_cast<std::size_t>(index)]; }

private:
    bool joined(int from, int to) const;

    std::vector<Dot> _dots;
    std::vector<std::vector<int>> _connected;
    std::vector<Segment> _lines;
    int _currentDot = -1;
    int _previousDot = -1;
    bool _moving = false; // the last segment follows the finger
};

} // namespace game

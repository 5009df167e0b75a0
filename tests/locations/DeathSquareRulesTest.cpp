#include "locations/part3/death_square/DotPathLock.h"
#include "locations/part3/death_square/WebThreads.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::CodeDot;
using game::DotPathLock;
using game::WebThreads;

// The lock's grid one unit apart, row 0 on top, each dot's touch area half a unit wide.
std::vector<CodeDot> grid() {
    std::vector<CodeDot> dots;
    for (int i = 0; i < DotPathLock::SIZE; ++i) {
        for (int j = 0; j < DotPathLock::SIZE; ++j) {
            CodeDot d;
            d.position = {static_cast<float>(j), static_cast<float>(-i)};
            d.boundsMin = d.position - glm::vec2(0.25f);
            d.boundsMax = d.position + glm::vec2(0.25f);
            dots.push_back(d);
        }
    }
    return dots;
}

int at(int row, int column) {
    return row * DotPathLock::SIZE + column;
}

glm::vec2 pos(int row, int column) {
    return {static_cast<float>(column), static_cast<float>(-row)};
}

// The ring of eight dots round the centre: the square drawn on the square's sign.
const std::vector<int> RING{at(1, 1), at(1, 2), at(1, 3), at(2, 1), at(2, 3), at(3, 1), at(3, 2), at(3, 3)};

// A stroke pressed on the first corner and dragged through the others in steps of `step`
// (a big step is a fast finger), then released.
bool draw(DotPathLock& lock, const std::vector<std::pair<int, int>>& corners, float step) {
    lock.AddNewLineFromDot(at(corners[0].first, corners[0].second));
    glm::vec2 p = pos(corners[0].first, corners[0].second);
    for (std::size_t k = 1; k < corners.size(); ++k) {
        const glm::vec2 to = pos(corners[k].first, corners[k].second);
        while (glm::length(to - p) > 1e-4f) {
            const glm::vec2 d = to - p;
            p = glm::length(d) <= step ? to : p + d / glm::length(d) * step;
            lock.Drag(p);
        }
    }
    return lock.Release();
}

TEST(DotPathLock, WinsOnlyWhenTheStrokeCoversExactlyTheWinDots) {
    struct Case {
        std::string name;
        std::vector<std::pair<int, int>> corners;
        float step;
        bool wins;
    };
    const std::vector<Case> cases{
        {"the ring, clockwise", {{1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}}, 0.1f, true},
        {"the ring, the other way round", {{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}}, 0.1f, true},
        {"the ring started on a side", {{1, 2}, {1, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 2}}, 0.1f, true},
        // The end jumps past the middle dot of each side in one frame; those dots still lie on it.
        {"the ring by a fast finger", {{1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}}, 2.0f, true},
        {"the ring and one dot more", {{1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}, {0, 1}}, 0.1f, false},
        {"three sides only", {{1, 1}, {1, 3}, {3, 3}, {3, 1}}, 0.1f, false},
        {"eight dots but not the ring", {{0, 0}, {0, 4}, {3, 4}}, 0.1f, false},
        {"a press and no move", {{2, 2}}, 0.1f, false},
    };
    for (const Case& c : cases) {
        DotPathLock lock(grid(), RING);
        EXPECT_EQ(draw(lock, c.corners, c.step), c.wins) << c.name;
        EXPECT_EQ(lock.won(), c.wins) << c.name;
        if (!c.wins) {
            // A failed figure is erased whole: the next stroke starts from nothing.
            EXPECT_TRUE(lock.segments().empty()) << c.name;
            EXPECT_EQ(lock.currentDot(), -1) << c.name;
        } else {
            std::vector<int> used = lock.usedDots();
            std::sort(used.begin(), used.end());
            EXPECT_EQ(used, RING) << c.name;
        }
    }
}

TEST(DotPathLock, TheMovingEndStaysOnTheGridLinesThroughTheCurrentDot) {
    struct Case {
        std::string name;
        std::vector<int> drawn; // dots joined in turn before the clamp; the last is current
        glm::vec2 pointer;
        glm::vec2 expected;
    };
    const std::vector<Case> cases{
        {"mostly sideways: along the row", {at(2, 2)}, {2.4f, -1.9f}, {2.4f, -2.0f}},
        {"mostly up: along the column", {at(2, 2)}, {2.1f, -1.6f}, {2.0f, -1.6f}},
        {"a corner dot does not go outwards", {at(0, 0)}, {-0.6f, 0.5f}, {0.0f, 0.0f}},
        {"the right edge does not go outwards", {at(0, 4)}, {6.0f, 0.1f}, {4.0f, 0.0f}},
        {"never beyond the outer dots' areas", {at(0, 2)}, {10.0f, 0.0f}, {4.25f, 0.0f}},
        {"never below the bottom row", {at(3, 0)}, {0.0f, -9.0f}, {0.0f, -4.25f}},
        {"not back over the segment it came along", {at(2, 2), at(2, 3)}, {2.3f, -2.05f}, {3.0f, -2.0f}},
        {"not back up a segment drawn down", {at(1, 2), at(2, 2)}, {2.0f, -1.5f}, {2.0f, -2.0f}},
        {"other ways stay open after a turn", {at(1, 2), at(2, 2)}, {2.6f, -2.1f}, {2.6f, -2.0f}},
    };
    for (const Case& c : cases) {
        DotPathLock lock(grid(), RING);
        lock.AddNewLineFromDot(c.drawn[0]);
        for (std::size_t k = 1; k < c.drawn.size(); ++k) {
            lock.Drag(lock.dot(c.drawn[k]).position);
        }
        ASSERT_EQ(lock.currentDot(), c.drawn.back()) << c.name;
        const glm::vec2 r = lock.ClampPosition(lock.currentDot(), c.pointer);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.name;
    }
}

TEST(DotPathLock, JoinsLinkTheDotsAndTheWinIsLatched) {
    DotPathLock lock(grid(), RING);
    lock.AddNewLineFromDot(at(1, 1));
    lock.Drag(pos(1, 2));
    lock.Drag(pos(2, 2));
    EXPECT_EQ(lock.dot(at(1, 1)).RightConnectedDot, at(1, 2));
    EXPECT_EQ(lock.dot(at(1, 2)).BottomConnectedDot, at(2, 2));
    EXPECT_EQ(lock.previousDot(), at(1, 2));
    EXPECT_EQ(lock.segments().size(), 3u); // two joined and the moving one
    EXPECT_FALSE(lock.Release());
    EXPECT_EQ(lock.dot(at(1, 1)).RightConnectedDot, -1);

    EXPECT_TRUE(draw(lock, {{1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}}, 0.1f));
    const std::size_t drawn = lock.segments().size();
    lock.Drag(pos(0, 0));
    EXPECT_TRUE(lock.Release());
    EXPECT_EQ(lock.segments().size(), drawn);
}

// A web of a centre and six dots round it: every dot joined to its two neighbours and the centre,
// twelve threads in all.
std::vector<WebThreads::Dot> web() {
    std::vector<WebThreads::Dot> dots(7);
    dots[0].position = {0.0f, 0.0f};
    for (int k = 1; k <= 6; ++k) {
        const float a = static_cast<float>(k) * 1.0471976f;
        dots[static_cast<std::size_t>(k)].position = {2.0f * std::cos(a), 2.0f * std::sin(a)};
        dots[static_cast<std::size_t>(k)].pairs = {k == 1 ? 6 : k - 1, k == 6 ? 1 : k + 1, 0};
        dots[0].pairs.push_back(k);
    }
    for (auto& d : dots) {
        d.radius = 0.3f;
    }
    return dots;
}

struct Stroke {
    int wins = -1; // the step of the stroke that won, -1 for none
};

// A press on the first dot, then the finger on each next dot in turn.
Stroke stroke(WebThreads& w, const std::vector<int>& dots) {
    Stroke s;
    w.AddNewLineFromDot(dots[0]);
    for (std::size_t k = 1; k < dots.size(); ++k) {
        if (w.Drag(w.dot(dots[k]).position) && s.wins < 0) {
            s.wins = static_cast<int>(k);
        }
    }
    return s;
}

TEST(WebThreads, ThreadsCountUndoAndTheTenthWins) {
    struct Case {
        std::string name;
        std::vector<int> dots;
        int threads;    // drawn at the end
        int segments;   // drawn threads and the moving one
        int current;    // the current dot at the end
        int winsAtStep; // -1: no win
    };
    const std::vector<Case> cases{
        {"a press draws a moving segment", {1}, 0, 1, 1, -1},
        {"a paired dot draws a thread", {1, 2}, 1, 2, 2, -1},
        {"a dot not paired does nothing", {1, 3}, 0, 1, 1, -1},
        {"a thread from the current dot is not drawn again", {1, 2, 0, 1, 2}, 3, 4, 1, -1},
        {"a thread drawn the other way is not drawn again", {0, 1, 2, 0, 6, 1, 0}, 5, 6, 1, -1},
        {"back onto the previous dot undoes the last thread", {1, 2, 3, 2}, 1, 2, 2, -1},
        {"only one step is undone in a row", {1, 2, 3, 2, 1}, 1, 2, 2, -1},
        {"an undone thread can be drawn again", {1, 2, 3, 2, 3}, 2, 3, 3, -1},
        {"nine threads do not win", {1, 2, 0, 3, 4, 0, 5, 6, 0, 1}, 9, 10, 1, -1},
        {"the tenth thread wins", {1, 2, 0, 3, 4, 0, 5, 6, 0, 1, 6}, 10, 10, 1, 10},
        {"ten threads with an undo on the way", {1, 2, 0, 3, 0, 3, 4, 0, 5, 6, 0, 1, 6}, 10, 10, 1, 12},
    };
    for (const Case& c : cases) {
        WebThreads w(web());
        const Stroke s = stroke(w, c.dots);
        EXPECT_EQ(w.threads(), c.threads) << c.name;
        EXPECT_EQ(static_cast<int>(w.segments().size()), c.segments) << c.name;
        EXPECT_EQ(w.currentDot(), c.current) << c.name;
        EXPECT_EQ(s.wins, c.winsAtStep) << c.name;
    }
}

TEST(WebThreads, TheMovingSegmentFollowsTheFingerAndAResetKeepsTheCurrentDot) {
    WebThreads w(web());
    w.AddNewLineFromDot(1);
    w.Drag({0.5f, 0.7f}); // between dots: nothing joined
    ASSERT_EQ(w.segments().size(), 1u);
    EXPECT_EQ(w.segments().back().end, glm::vec2(0.5f, 0.7f));
    w.Drag(w.dot(2).position);
    ASSERT_EQ(w.segments().size(), 2u);
    EXPECT_EQ(w.segments()[0].end, w.dot(2).position); // the thread ends on the dot

    w.Reset();
    EXPECT_TRUE(w.segments().empty());
    EXPECT_EQ(w.threads(), 0);
    EXPECT_EQ(w.currentDot(), 2);
    // With no moving segment a paired dot under the finger draws nothing until a press.
    EXPECT_FALSE(w.Drag(w.dot(3).position));
    EXPECT_TRUE(w.segments().empty());
    w.AddNewLineFromDot(3);
    w.Drag(w.dot(4).position);
    EXPECT_EQ(w.threads(), 1);
}

} // namespace

/*
 * Turns received gestures into a list of strings, so a test can compare the whole order at once.
 * Positions stay out of the strings; the last touch and drag points are kept beside the list.
 */
#pragma once

#include "interaction/gestures/GestureAdapter.h"

#include <string>
#include <vector>

namespace test {

// Writes down every gesture it receives; a run of drags is one "dragged*" entry.
class GestureRecorder : public game::GestureAdapter {
public:
    std::vector<std::string> calls;
    glm::vec3 lastDownPos{0.0f};
    glm::vec3 lastDragPos{0.0f};
    int drags = 0;

    void touchDown() override { calls.push_back("touchDown"); }
    void touchDown(glm::vec3 p) override {
        lastDownPos = p;
        calls.push_back("touchDownAt");
    }
    void touchUp(bool isDragged) override { calls.push_back(isDragged ? "touchUp(true)" : "touchUp(false)"); }
    void clicked() override { calls.push_back("clicked"); }
    void doubleClicked() override { calls.push_back("doubleClicked"); }
    void dragged(glm::vec3 p) override {
        lastDragPos = p;
        ++drags;
        // Only neighbouring drags merge: drag, drag, touchUp(true), drag leaves three entries,
        // while drags counts 3.
        if (calls.empty() || calls.back() != "dragged*") {
            calls.push_back("dragged*");
        }
    }
    void swiped(game::SwipeDirection dir) override {
        // Indexed by the enum's value, so the order here must match SwipeDirection; a fifth
        // direction would need a name too.
        static const char* names[] = {"swiped(up)", "swiped(down)", "swiped(right)", "swiped(left)"};
        calls.push_back(names[static_cast<int>(dir)]);
    }
};

} // namespace test

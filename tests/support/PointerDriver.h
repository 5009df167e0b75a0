#pragma once

#include "support/Harness.h"

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace plat {
class PointerInput;
}

namespace test {

// Drives real pointer events through plat::PointerInput, one engine frame per event, at world
// points (converted through the main camera) or at the centre of an object's collider found by
// name. Installs the collider world and the pointer input when the engine has none yet.
class PointerDriver {
public:
    explicit PointerDriver(Harness& harness);

    plat::PointerInput& input() const { return *input_; }
    glm::vec2 toScreen(glm::vec2 world) const;
    // The centre of the collider bounds of the first active object with that name; fails the
    // running test when there is no such object or it has no collider.
    glm::vec2 centreOf(std::string_view objectName) const;

    void press(glm::vec2 world);
    void pressObject(std::string_view objectName) { press(centreOf(objectName)); }
    void moveTo(glm::vec2 world);
    // A press at from and a move to to, both before one frame: a quick flick as a window sees it.
    void pressMovingTo(glm::vec2 from, glm::vec2 to);
    void release(glm::vec2 world);
    void release(); // where the pointer is
    void tap(glm::vec2 world);
    void tapObject(std::string_view objectName) { tap(centreOf(objectName)); }
    // Press at from, frames moves evenly to to, release at to.
    void drag(glm::vec2 from, glm::vec2 to, int frames);
    void dragObject(std::string_view objectName, glm::vec2 to, int frames) {
        drag(centreOf(objectName), to, frames);
    }
    // Press at the first point, framesPerSegment moves along each segment, release at the last.
    void dragPath(const std::vector<glm::vec2>& path, int framesPerSegment);
    // Press, keep still for seconds of scaled time, release.
    void hold(glm::vec2 world, float seconds);
    void holdObject(std::string_view objectName, float seconds) { hold(centreOf(objectName), seconds); }

    // A key down in one frame and up in the next.
    void pressKey(std::string_view key);
    // A key held down for seconds of scaled time, then let go.
    void holdKey(std::string_view key, float seconds);

private:
    Harness* harness_;
    plat::PointerInput* input_;
    glm::vec2 last_{0.0f};
};

} // namespace test

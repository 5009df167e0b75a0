/*
 * Converts the current or pressed pointer position to a world point, through a given camera or,
 * without one, from the input system's own world points.
 */
#include "interaction/gestures/PointerWorld.h"

#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

// atPress picks the press point in both branches, and is all that separates the two public
// functions.
glm::vec3 worldPoint(plat::Engine& engine, const plat::Camera* cam, bool atPress) {
    auto* input = engine.findSystem<plat::PointerInput>();
    if (!input) {
        // Without pointer input the result is the world origin, which callers cannot tell from a
        // real point there.
        return glm::vec3(0.0f);
    }
    const plat::PointerState& s = input->state();
    if (cam) {
        return cam->screenToWorldPoint(glm::vec3(atPress ? s.pressPosition : s.position, 0.0f));
    }
    return glm::vec3(atPress ? input->pressWorldPoint() : input->worldPoint(), 0.0f);
}

} // namespace

glm::vec3 pointerWorldPoint(plat::Engine& engine, const plat::Camera* cam) {
    return worldPoint(engine, cam, false);
}

glm::vec3 pressWorldPoint(plat::Engine& engine, const plat::Camera* cam) {
    return worldPoint(engine, cam, true);
}

} // namespace game

#include "interaction/gestures/PointerWorld.h"

#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace game {

glm::vec3 pointerWorldPoint(plat::Engine& engine, const plat::Camera* cam) {
    auto* input = engine.findSystem<plat::PointerInput>();
    if (!input) {
        return glm::vec3(0.0f);
    }
    if (cam) {
        return cam->screenToWorldPoint(glm::vec3(input->state().position, 0.0f));
    }
    return glm::vec3(input->worldPoint(), 0.0f);
}

} // namespace game

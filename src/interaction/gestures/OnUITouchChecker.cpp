#include "interaction/gestures/OnUITouchChecker.h"

#include "platform/input/PointerInput.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiEventSystem.h"

namespace game {

bool OnUITouchChecker::IsPointerOverUIObject() {
    plat::Engine* engine = plat::Engine::currentOrNull();
    if (!engine) {
        return false;
    }
    auto* input = engine->findSystem<plat::PointerInput>();
    if (!input) {
        return false;
    }
    // In the frame of a press the question is about where it went down.
    const plat::PointerState& s = input->state();
    return plat::UiEventSystem::of(*engine).isPointerOverInterface(s.pressedThisFrame ? s.pressPosition
                                                                                      : s.position);
}

} // namespace game

/*
 * Plays scripted taps through the pointer input, one step at a time. A tap spans two frames: the
 * press goes in at the end of one and the release at the end of the next, and only the release
 * moves on to the next step and restarts the wait.
 */
#include "platform/backend/TapRoute.h"

#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

#include <charconv>
#include <cmath>

namespace plat {

TapRoute::TapRoute(std::vector<Step> steps) : steps_(std::move(steps)) {}

bool TapRoute::parseStep(std::string_view text, Step& step) {
    const auto at = text.rfind('@');
    const std::string_view name = text.substr(0, at);
    if (name.empty()) {
        return false;
    }
    double seconds = 0.0;
    if (at != std::string_view::npos) {
        const std::string_view number = text.substr(at + 1);
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), seconds);
        // The finite test is needed because from_chars also accepts "inf" and "nan".
        if (ec != std::errc{} || end != number.data() + number.size() || !std::isfinite(seconds) ||
            seconds < 0.0) {
            return false;
        }
    }
    step = Step{std::string(name), seconds};
    return true;
}

bool TapRoute::touchPoint(Engine& engine, const std::string& name, glm::vec2& at) const {
    GameObject* go = engine.findObject(name);
    if (!go) {
        return false;
    }
    if (auto* rect = go->getComponent<RectTransform>()) {
        at = rect->screenRect().center();
        return true;
    }
    auto* collider = go->getComponent<Collider2D>();
    Camera* camera = Camera::main();
    // Failing here only means not yet: the step tries again at the end of each later frame.
    if (!collider || !collider->enabled() || !camera) {
        return false;
    }
    at = glm::vec2(camera->worldToScreenPoint(glm::vec3(glm::vec2(collider->bounds().center), 0.0f)));
    return true;
}

// At the end of a frame, so the press or release is there when the next frame reads input.
void TapRoute::runPhase(FramePhase phase, Engine& engine) {
    if (phase != FramePhase::EndFrame || finished()) {
        return;
    }
    auto* input = engine.findSystem<PointerInput>();
    if (!input) {
        return;
    }
    const double now = engine.time().unscaledTime();
    if (pressed_) {
        // Released at the stored press point, even if the object has moved or gone since.
        input->pointerReleased(at_);
        pressed_ = false;
        since_ = now;
        Log::info("ROUTE", "tapped {} at ({:.0f}, {:.0f})", steps_[next_].object, at_.x, at_.y);
        ++next_;
        return;
    }
    if (now - since_ < steps_[next_].afterSeconds - 1e-6 || !touchPoint(engine, steps_[next_].object, at_)) {
        return;
    }
    input->pointerMoved(at_);
    input->pointerPressed(at_);
    pressed_ = true;
}

} // namespace plat

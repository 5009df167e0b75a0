#include "platform/input/Accelerometer.h"

#include "platform/input/Keyboard.h"
#include "platform/log/Log.h"

#include <cmath>

namespace plat {

void Accelerometer::inject(glm::vec3 v, int frames) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || frames < 1) {
        Log::warn("INPUT", "accelerometer injection ({}, {}, {}) x {} turned away", v.x, v.y, v.z, frames);
        return;
    }
    injected_ = v;
    injectFrames_ = frames;
}

void Accelerometer::beginFrame(std::uint64_t frame, const Keyboard& keyboard) {
    shaking_ = false;
    if (injectFrames_ > 0) {
        value_ = injected_;
        --injectFrames_;
        return;
    }
    if (keyboard.isDown(shakeKey_)) {
        // Each frame swings the other way on x, every second frame on y: |a| is about 5 g.
        shaking_ = true;
        const float x = (frame % 2 == 0) ? 4.5f : -4.5f;
        const float y = ((frame / 2) % 2 == 0) ? 2.0f : -2.0f;
        value_ = glm::vec3(x, y, -1.0f);
        return;
    }
    value_ = kRest;
}

} // namespace plat

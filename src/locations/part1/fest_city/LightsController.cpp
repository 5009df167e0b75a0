/*
 * Spreads one wave over the string of lamps: onStarted stores a phase in each glow's material, and
 * onFrame reads it back to set that glow's alpha.
 */
#include "locations/part1/fest_city/LightsController.h"

#include "locations/part1/fest_city/Lightbulb.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

#include <cmath>
#include <numbers>

namespace game {

void LightsController::onStarted() {
    const float n = static_cast<float>(lamps.size());
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        Lightbulb* bulb = lamps[i].get();
        plat::SpriteRenderer* glow = bulb ? bulb->lightFromBulb.get() : nullptr;
        if (glow) {
            // Four lamps get 0, a quarter, a half and three quarters of a turn. An empty list
            // never gets here, so n is not 0.
            glow->material().setFloat(PHASE, static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / n);
        }
    }
}

float LightsController::glowAt(double time, float phase) {
    const double w = 2.0 * std::numbers::pi / BLINK_PERIOD;
    const float wave = static_cast<float>(0.5 + 0.5 * std::sin(w * time - phase));
    return DIMMEST + (1.0f - DIMMEST) * wave;
}

void LightsController::onFrame() {
    const double now = engine().time().time();
    for (auto& h : lamps) {
        Lightbulb* bulb = h.get();
        plat::SpriteRenderer* glow = bulb ? bulb->lightFromBulb.get() : nullptr;
        // Bulbs switched off by turnLight have an inactive glow and are skipped.
        if (glow && glow->gameObject().activeInHierarchy()) {
            plat::Material& m = glow->material();
            m.setFloat(ALPHA, glowAt(now, m.getFloat(PHASE)));
        }
    }
}

void LightsController::turnLight(bool on) {
    for (auto& h : lamps) {
        if (Lightbulb* bulb = h.get()) {
            bulb->turnOn(on);
        }
    }
}

} // namespace game

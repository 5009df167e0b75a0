/*
 * Moves the object round an ellipse whose height keeps changing. One timer, already scaled by
 * speed, drives both the lap and the wobble, so a higher speed quickens both.
 */
#include "interaction/anim/HospitalFly.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace game {

void HospitalFly::onStarted() {
    // Without a centre the fly circles where it was put.
    const plat::GameObject* c = centerTr.get();
    const glm::vec3 p = c ? c->transform().position() : transform().position();
    center_ = {p.x, p.y};
}

void HospitalFly::onFrame() {
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    // Only the fraction of a lap counts: a timer of 2.25 gives period plus a quarter turn. period
    // is in radians.
    const float angle = period + kTwoPi * (timer_ - std::floor(timer_));
    // The sine is mapped from -1..1 to 0..1, so b1 = 5 and b2 = 8 give 6.5 at its middle.
    const float b = b1 + (b2 - b1) * (0.5f * std::sin(timer_ * b_speed) + 0.5f);
    const glm::vec3 p{center_.x + std::cos(angle) * a, center_.y + std::sin(angle) * b, 0.0f};
    if (std::isfinite(p.x) && std::isfinite(p.y)) {
        transform().setPosition(p);
    }
    timer_ += engine().time().deltaTime() * speed;
}

} // namespace game

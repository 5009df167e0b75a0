/*
 * Keeps a fight's health, button timers and outcome without a clock of its own: callers pass the
 * time in. Blows and presses count only while a bout runs. Once the fight is decided, no new bout
 * or skip is accepted, and the game over can be taken once.
 */
#include "locations/part3/battle/BattleRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

BattleRules::BattleRules(Tunables tunables) : tunables_(tunables) {}

float BattleRules::clampHp(float hp) {
    // clamp would let a NaN through, and a NaN is never below the limit in isDown, so the fighter
    // could not lose.
    return std::isnan(hp) ? 0.0f : std::clamp(hp, 0.0f, 1.0f);
}

bool BattleRules::isDown(float hp) {
    return hp <= std::numeric_limits<float>::min();
}

bool BattleRules::newBout(double now) {
    if (isDecided() || isRunning()) {
        return false;
    }
    hp_ = {1.0f, 1.0f};
    readyAt_ = {now, now};
    outcome_ = Outcome::Running;
    started_ = true;
    ++bouts_;
    return true;
}

std::optional<BattleRules::Blow> BattleRules::land(Fighter target, bool blocking) {
    if (!isRunning()) {
        return std::nullopt;
    }
    Blow blow;
    blow.blocked = blocking;
    blow.damage = damage(blocking);
    float& hp = hp_[index(target)];
    // With 0.1 left and a damage of 0.3 the result is -0.2, which is clamped to 0 and loses the
    // bout.
    hp = clampHp(hp - blow.damage);
    blow.hp = hp;
    blow.lost = isDown(hp);
    if (blow.lost) {
        outcome_ = target == Fighter::Waldo ? Outcome::WaldoLost : Outcome::SheriffLost;
        if (target == Fighter::Sheriff) {
            ++losses_;
        }
    }
    return blow;
}

float BattleRules::loadTime(Button button) const {
    return button == Button::Punch ? tunables_.punchLoadTime : tunables_.blockLoadTime;
}

bool BattleRules::isReady(Button button, double now) const {
    return isRunning() && now >= readyAt_[index(button)];
}

bool BattleRules::press(Button button, double now) {
    if (!isReady(button, now)) {
        return false;
    }
    // A press at 10 with a load time of 2.5 makes the button ready again at 12.5; a negative load
    // time counts as 0.
    readyAt_[index(button)] = now + static_cast<double>(std::max(0.0f, loadTime(button)));
    return true;
}

float BattleRules::refillLeft(Button button, double now) const {
    return static_cast<float>(std::max(0.0, readyAt_[index(button)] - now));
}

bool BattleRules::skip() {
    if (isDecided()) {
        return false;
    }
    outcome_ = Outcome::Skipped;
    return true;
}

bool BattleRules::takeGameOver() {
    if (!isDecided() || gameOverTaken_) {
        return false;
    }
    gameOverTaken_ = true;
    return true;
}

} // namespace game

#pragma once

#include <array>
#include <optional>

namespace game {

// The rules of the fist fight, knowing no scene: both fighters' health, what a blow costs, the
// refill of the two buttons, who has lost, a new bout and the skip. The fight's end is latched:
// once Waldo is beaten or the fight is skipped, nothing more lands, no new bout starts and the
// game over is handed out once, so a skip pressed during the defeat cannot finish it twice.
class BattleRules {
public:
    enum class Fighter { Sheriff = 0, Waldo = 1 };
    enum class Button { Punch = 0, Block = 1 };
    enum class Outcome { Running, SheriffLost, WaldoLost, Skipped };

    struct Tunables {
        float hpForPunch = 0.3f;
        float hpForBlock = 0.1f;
        float punchLoadTime = 2.5f;
        float blockLoadTime = 1.4f;
    };

    // One blow that landed: what it cost and what is left.
    struct Blow {
        float damage = 0.0f;
        float hp = 0.0f;
        bool blocked = false;
        bool lost = false; // this blow took the fighter to 0
    };

    explicit BattleRules(Tunables tunables);

    const Tunables& tunables() const { return tunables_; }
    // What a blow costs a fighter who blocks or does not.
    float damage(bool blocking) const { return blocking ? tunables_.hpForBlock : tunables_.hpForPunch; }
    // Health is kept in [0, 1]; a value not a number counts as 0.
    static float clampHp(float hp);
    // At or below the smallest positive float: the fighter is down.
    static bool isDown(float hp);

    // A new bout: both at full health, both buttons ready. Refused once the fight is decided, and
    // while a bout runs.
    bool newBout(double now);
    // A blow landing on the fighter; none while no bout runs (a fist still flying when the other
    // fell, a swing after the sheriff went down).
    std::optional<Blow> land(Fighter target, bool blocking);
    // A press of a button at `now`: true when it was ready, which starts its refill; refused during
    // the refill and while no bout runs.
    bool press(Button button, double now);
    bool isReady(Button button, double now) const;
    // Seconds of the refill left, 0 when ready.
    float refillLeft(Button button, double now) const;
    // The skip ends the fight as won; refused once the fight is decided.
    bool skip();
    // True once, for the first caller after the fight was decided: the game over is run once.
    bool takeGameOver();

    float hp(Fighter fighter) const { return hp_[index(fighter)]; }
    Outcome outcome() const { return outcome_; }
    bool isRunning() const { return outcome_ == Outcome::Running && started_; }
    // Waldo beaten or the fight skipped: for good.
    bool isDecided() const { return outcome_ == Outcome::WaldoLost || outcome_ == Outcome::Skipped; }
    int bouts() const { return bouts_; }
    int losses() const { return losses_; }

private:
    static std::size_t index(Fighter f) { return static_cast<std::size_t>(f); }
    static std::size_t index(Button b) { return static_cast<std::size_t>(b); }
    float loadTime(Button button) const;

    Tunables tunables_;
    std::array<float, 2> hp_{1.0f, 1.0f};
    std::array<double, 2> readyAt_{0.0, 0.0};
    Outcome outcome_ = Outcome::Running;
    bool started_ = false;
    bool gameOverTaken_ = false;
    int bouts_ = 0;
    int losses_ = 0;
};

} // namespace game

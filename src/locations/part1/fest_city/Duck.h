#pragma once

#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace game {

// A tin duck of the shooting gallery: it flips up behind the counter, stays up a moment and flips
// down again; only while it is up can it be hit, and then it bursts. Flipped down, its picture is
// mirrored below the counter line, where the counter hides it.
class Duck : public plat::Component {
public:
    enum class DuckState { hidden = 0, shown = 1, exploding = 2, scaling = 3 };

    static constexpr const char* EXPLODE = "explode";
    static constexpr float MAX_SHOW_WAIT = 0.65f;
    static constexpr float FLIP_DURATION = 0.5f;
    static constexpr float SHOWN_DURATION = 0.7f;
    static constexpr float EXPLODE_DURATION = 2.0f;

    plat::Handle<plat::SpriteRenderer> sr;
    plat::Handle<plat::Animator> explodeAnimator;
    std::function<void(Duck*)> duckShotCallback;
    std::function<void(Duck*)> duckHidCallback;
    DuckState state = DuckState::hidden;

    void onCreated() override;
    bool isBusy() const { return state != DuckState::hidden; }
    bool isReadyForShot() const { return state == DuckState::shown; }
    void activate();
    void deactivate();
    void shoot();

    plat::Routine startWorking();
    plat::Routine startShooting();

private:
    void flipTo(float sign, bool tweened);
    void showBurst(bool on);

    plat::RoutineHandle working_;
    plat::RoutineHandle shooting_;
};

} // namespace game

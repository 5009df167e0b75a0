#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace plat {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace plat

namespace game {

class ClickCatcher;

// The collected code item's effect: the item leaves its place and glides, growing and turning
// upright, to its showcase over a dark backdrop, where it glows and pulses until the location
// is released. onFXFinished runs 2.3 s after it has arrived.
class CodeItemFX : public plat::Component {
public:
    static constexpr const char* BURN_FX_PROP = "_T"; // the copy's glow amount, 0..1
    static constexpr float MOVE_DURATION = 2.4f;
    static constexpr float FADE_DURATION = 0.72f;
    static constexpr float PULSE_DURATION = 0.6f;
    static constexpr float SHOW_AFTER_ARRIVAL = 2.3f;
    // Toward the camera, so the catcher lies in front of the location's colliders.
    static constexpr float CATCHER_Z_SHIFT = 29.0f;

    plat::Handle<plat::SpriteRenderer> originCI; // the code item as it lies in the location
    plat::Handle<plat::GameObject> codeItemTr;   // the showcase copy; its local pose is the rest pose
    plat::Handle<plat::SpriteRenderer> darkBg;
    float darkBgTransparency = 0.75f;
    std::vector<plat::Handle<plat::GameObject>> objectToDisable;
    plat::Handle<ClickCatcher> clickCatcher;
    plat::AudioClipRef showEffectSound;
    std::function<void()> onFXFinished;

    void showFX(std::function<void()> onFinished);
    // Wired to the click catcher in the scene: the effect takes the touch and does nothing.
    void clicked() {}

    bool hasArrived() const { return hasArrived_; }

private:
    plat::SpriteRenderer* copyRenderer() const;
    plat::Routine showRoutine();
    void tweenGlow(float from, float to, float duration, bool pulse);

    bool hasArrived_ = false;
    plat::RoutineHandle routine_;
};

} // namespace game

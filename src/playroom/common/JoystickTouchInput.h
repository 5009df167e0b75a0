#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Handle.h"
#include "playroom/common/JustOnClickController.h"

#include <glm/glm.hpp>

namespace game {
class ClickCatcher;
}

namespace game::PlayRoom {

// The tap target as an on-screen button: it rises into place when input is switched on (taking
// no clicks while it rises) and bounces down and back on every press.
class JoystickTouchInput : public JustOnClickController {
public:
    static constexpr float APPEAR_FADE_DUR = 0.4f;
    static constexpr float APPEAR_RISE_DUR = 1.0f;
    static constexpr float APPEAR_OVERSHOOT = 1.3f;
    static constexpr float BOUNCE_POWER = -0.14f;
    static constexpr float BOUNCE_DUR = 0.35f;

    plat::Handle<plat::SpriteRenderer> _blackBg;

    plat::Handle<ClickCatcher> clickCatcher;
    plat::Handle<plat::SpriteRenderer> sr;
    plat::Handle<plat::GameObject> tr;
    glm::vec3 originLocalPos{0.0f};
    bool isInit = false;

    void Initialize();
    void EnableInput(bool enable) override;
    void Appear();
    void Disappear();
    void OnClicked() override;

private:
    void SetClickable(bool on);
};

} // namespace game::PlayRoom

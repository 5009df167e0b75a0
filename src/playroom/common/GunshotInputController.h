#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/TextMesh.h"
#include "playroom/common/IInputController.h"

#include <functional>
#include <glm/glm.hpp>

namespace game::PlayRoom {

// The ducks gun: a drag moves the gun sideways and tilts it, the aim mark follows inside its box,
// and the release fires at the aim with a recoil.
class GunshotInputController : public plat::Component, public IInputController {
public:
    static constexpr float PANEL_MOVE_DUR = 0.5f;
    static constexpr float RECOIL_DUR = 0.2f;
    static constexpr float RECOIL_OUT_DUR = 0.06f;
    static constexpr float RECOIL_BACK_DUR = 0.14f;
    static constexpr float TILT_PER_UNIT = 50.0f; // degrees per world unit of vertical drag
    static constexpr float TILT_BASE = 359.0f;    // the tilt range is given as offsets from it
    static constexpr float RELOAD_DELAY = 0.4f;

    plat::Handle<plat::GameObject> _gun;
    plat::Handle<plat::GameObject> _gunAim;
    float _bordLeftX = -1.0f;
    float _bordRightX = 1.0f;
    float _gunTopRotation = 0.0f;
    float _gunBottomRotation = -30.0f;
    float _aimLeftPos = -1.0f;
    float _aimRightPos = 1.0f;
    float _aimUpPos = 1.0f;
    float _aimDownPos = -1.0f;
    float panelUpPos = 0.0f;
    float panelLowPos = -3.0f;
    plat::Handle<plat::TextMesh> missedText;
    plat::AudioClipRef reloadSound;
    plat::AudioClipRef shotSound;
    glm::vec2 recoilPosDelta{0.0f, 0.2f};
    glm::vec3 recoilRotDelta{10.0f, 0.0f, 0.0f};

    plat::Handle<plat::AudioSource> audioSource;
    plat::Handle<plat::Collider2D> col;
    plat::Handle<plat::Camera> _mainCamera;
    bool isInitialized = false;
    glm::vec3 _initialGunLocPos{0.0f};
    glm::vec2 _previousMousePos{0.0f};

    ControlTriggered OnControlTriggered;
    std::function<void()> loadedCallback;
    std::function<void()> animFinishedCallback;

    void AddOnControlTriggered(HandlerId id, ControlTriggered::Fn handler) override;
    void RemoveOnControlTriggered(HandlerId id) override;
    // The touch area on or off, and the aim shown or hidden.
    void EnableInput(bool enable) override;

    void show();
    void hide();
    void playMissedAnim();
    void loadGun(int count);
    void reloadGun(int count);

    void onStarted() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    // The gun's tilt about x, in degrees as its local angles read.
    float GunTilt() const;

private:
    void initialize();
    bool CanShoot() const;
    glm::vec2 PointerWorld() const;
    void Recoil();
    void SetAimShown(bool shown);
};

} // namespace game::PlayRoom

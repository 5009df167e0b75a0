#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

class CamFocusData;
class CamFocuser;
class ClickCatcher;
class Findable;
class GearGame;
class ItemDefClick;
class LocationResizerV2;
class MiniGameUI;

// The entrance of the storage: the gear lock lights the lamp, the lamp found unlocks the door,
// the door opens on the room, and a click into the doorway walks in under a flash.
class FirstItemControl : public plat::Component {
public:
    static constexpr float HANDLE_ANGLE = -45.0f;
    static constexpr float HANDLE_DUR = 0.8f;
    static constexpr float KERNEL_DELAY = 1.0f;
    static constexpr float KERNEL_DUR = 0.5f;
    static constexpr float ZOOM_BACK_DELAY = 0.3f;
    static constexpr float ZOOM_BACK_DUR = 1.0f;
    static constexpr float ENTER_ZOOM_DUR = 2.5f;
    static constexpr float ENTER_FADE_DELAY = 1.0f;
    static constexpr float ENTER_FADE_DUR = 0.5f;

    plat::Handle<plat::GameObject> mainFirstContainer;
    plat::Handle<plat::SpriteRenderer> firstBg;
    plat::Handle<ClickCatcher> doorClosed;
    plat::Handle<ClickCatcher> doorOpened;
    plat::Handle<ClickCatcher> openGameClicker;
    plat::Handle<plat::GameObject> doorHandle;
    plat::Handle<GearGame> gearGame;
    plat::Handle<ItemDefClick> lampItem;
    plat::Handle<plat::GameObject> lampOff;
    plat::Handle<plat::SpriteRenderer> enterFX;
    plat::Handle<MiniGameUI> skipButton;
    plat::Handle<plat::SpriteRenderer> lockKernel;
    plat::Handle<plat::GameObject> lockOn;
    plat::Handle<plat::GameObject> lockOff;
    plat::AudioClipRef unlockSound;
    plat::AudioClipRef doorHandleSound;
    plat::AudioClipRef doorOpenSound;
    plat::Handle<CamFocusData> camFocusData;
    glm::vec2 focusMainLocPos{0.0f};
    float focusMainLocZoom = 1.0f;
    glm::vec2 mainSceneInitPos{0.0f};
    float mainSceneInitScale = 1.0f;
    plat::Handle<LocationResizerV2> mainBg;
    // The room's items: seen through the doorway they would be too small to touch, so they wake
    // only under the flash of the entry.
    plat::Handle<plat::GameObject> roomContent;

    bool isEntered() const { return entered_; }

    void onStarted() override;
    // Bound in the scene.
    void gameClicked();
    void gameFinished();
    void lampCollected();
    void doorClosedClicked();
    void doorOpenedClicked();

private:
    Findable* lampFindable() const;
    bool lampFound() const;
    // Found in this run, or kept from an unfinished earlier one: a replay finds it again.
    bool lampCountsNow() const;
    void setUpDoor();
    plat::GameObject* storageBg() const;
    void openDoor();
    plat::Routine showLamp();
    void flashOpaque();

    plat::Handle<CamFocuser> camFocuser_;
    bool doorOpening_ = false;
    bool entering_ = false;
    bool entered_ = false;
};

} // namespace game

/*
 * Shows the opened door with its sound, and turns a finished click on it into a camera move
 * followed by OnDoorClicked. The event is raised from the focuser's callback, not from the click
 * itself.
 */
#include "locations/part3/death_square/DoorControl_DeathSquare.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace game {

void DoorControl_DeathSquare::onStarted() {
    plat::Handle<DoorControl_DeathSquare> self(this);
    if (ItemDefClick* door = _doorOpened.get()) {
        door->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterOnDoorClicked();
            }
        });
    }
}

void DoorControl_DeathSquare::OpenDoor() {
    SoundManager::PlaySound(_openDoor, 1.0f);
    if (ItemDefClick* door = _doorOpened.get()) {
        door->gameObject().setActive(true);
    }
}

void DoorControl_DeathSquare::RegisterOnDoorClicked() {
    GameManager* gm = GameManager::shared();
    CamFocuser* focuser =
        gm && gm->mainCamera ? gm->mainCamera->gameObject().getComponent<CamFocuser>() : nullptr;
    const CamFocusData* target = _cameraTarget.get();
    // Without a camera focuser or a target the event is raised at once, so whatever waits for the
    // door still goes on.
    if (!focuser || !target) {
        OnDoorClicked.invoke();
        return;
    }
    const glm::vec3 at = target->transform().localPosition();
    plat::Handle<DoorControl_DeathSquare> self(this);
    // The handle is tested again in the callback because this component may be destroyed while the
    // camera is moving.
    focuser->focusOnPosition({at.x, at.y, 0.0f}, target->camOrthoSize, target->focusAnimDuration, [self] {
        if (self) {
            self->OnDoorClicked.invoke();
        }
    });
}

} // namespace game

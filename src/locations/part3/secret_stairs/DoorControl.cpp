/*
 * Turns a finished door click into a camera move and then a single OnDoorEntered. Two flags split
 * the walk: _entering is set when it starts and blocks further clicks, _entered is set when it
 * ends.
 */
#include "locations/part3/secret_stairs/DoorControl.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace game {

void DoorControl::onStarted() {
    plat::Handle<DoorControl> self(this);
    if (ItemDefClick* door = _doorClick.get()) {
        door->actionFinishedCallback.add([self] {
            if (self) {
                self->Enter();
            }
        });
    }
}

void DoorControl::Enter() {
    // One walk through the door, however often it is clicked on the way.
    if (_entering) {
        return;
    }
    _entering = true;
    plat::Handle<DoorControl> self(this);
    auto entered = [self] {
        if (self && !self->_entered) {
            // Set before the invoke, so a listener that asks isEntered already gets true.
            self->_entered = true;
            self->OnDoorEntered.invoke();
        }
    };
    GameManager* gm = GameManager::shared();
    CamFocuser* focuser =
        gm && gm->mainCamera ? gm->mainCamera->gameObject().getComponent<CamFocuser>() : nullptr;
    const CamFocusData* target = _cameraTarget.get();
    // With no focuser or target there is no move to wait for, so the door counts as entered at
    // once, within the same call.
    if (!focuser || !target) {
        entered();
        return;
    }
    const glm::vec3 local = target->transform().localPosition();
    focuser->focusOnPosition({local.x, local.y, 0.0f}, target->camOrthoSize, target->focusAnimDuration,
                             entered);
}

} // namespace game

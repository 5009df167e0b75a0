/*
 * Takes the portal from opening to entry as a chain of callbacks. The clue's completion calls
 * OpenPortal, which plays the opening clip and sounds; the end of that clip starts the idle loop
 * and Radad's conversation, and the end of the conversation enables the click. The click stops the
 * hum, moves the camera and then fires OnPortalEnter. The callbacks hold a handle to the component
 * and test it, because they can run after it is gone.
 */
#include "locations/part3/going_home/PortalControl_GoingHome.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part3/going_home/ClueControl_GoingHome.h"
#include "locations/part3/going_home/RadadControl_GoingHome.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace game {

// The click component sits on the portal's own object, so without a portal there is no target and
// callers must accept null.
ItemDefClick* PortalControl_GoingHome::clickTarget() const {
    const plat::SkeletonAnimation* portal = _portal.get();
    return portal ? portal->gameObject().getComponent<ItemDefClick>() : nullptr;
}

void PortalControl_GoingHome::onStarted() {
    plat::Handle<PortalControl_GoingHome> self(this);
    if (ClueControl_GoingHome* clue = _clue.get()) {
        clue->OnClueComplete.add([self] {
            if (self) {
                self->OpenPortal();
            }
        });
    }
    if (ItemDefClick* click = clickTarget()) {
        click->actionFinishedCallback.add([self] {
            if (self) {
                self->OnPortalClicked();
            }
        });
    }
}

void PortalControl_GoingHome::OpenPortal() {
    plat::SkeletonAnimation* portal = _portal.get();
    if (!portal) {
        return;
    }
    // The object is switched on before its clip is started further down.
    portal->gameObject().setActive(true);
    SoundManager::PlaySound(_portalOpen, 1.0f);
    if (plat::AudioSource* source = _source.get()) {
        source->setVolume(LOOP_VOLUME);
        SoundManager::shared().PlaySound(source, _portalLoop, true, 0.0f);
    }
    plat::Handle<PortalControl_GoingHome> self(this);
    // The reaction is registered before the clip starts, so the end of the clip cannot be missed.
    clips_.once(*portal, PortalAnimNames::open_cyti, [self] {
        if (!self) {
            return;
        }
        playClip(self->_portal, PortalAnimNames::idle_cyti, true);
        RadadControl_GoingHome* radad = self->_radad.get();
        // Shared by both branches below: it runs after the conversation, or at once when there is
        // no Radad, so the portal becomes clickable either way. The handle is tested again because
        // a conversation may lie between.
        auto opened = [self] {
            if (ItemDefClick* click = self ? self->clickTarget() : nullptr) {
                click->enableInteraction(true);
            }
        };
        if (radad) {
            radad->StartConverstaionWithSherifAfterProtalOpening(opened);
        } else {
            opened();
        }
    });
    portal->setAnimation(0, PortalAnimNames::open_cyti, false);
}

void PortalControl_GoingHome::OnPortalClicked() {
    if (plat::AudioSource* source = _source.get()) {
        source->stop();
    }
    SoundManager::PlaySound(_portalExit, 1.0f);
    GameManager* gm = GameManager::shared();
    CamFocuser* focuser =
        gm && gm->mainCamera ? gm->mainCamera->gameObject().getComponent<CamFocuser>() : nullptr;
    const CamFocusData* target = _camFocusData.get();
    // Without a camera focuser or a target there is no move to wait for, so the event fires at
    // once and the game can still go on.
    if (!focuser || !target) {
        OnPortalEnter.invoke();
        return;
    }
    plat::Handle<PortalControl_GoingHome> self(this);
    focuser->focusOnPosition(target->transform().localPosition(), target->camOrthoSize,
                             target->focusAnimDuration, [self] {
                                 if (self) {
                                     self->OnPortalEnter.invoke();
                                 }
                             });
}

} // namespace game

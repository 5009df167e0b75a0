/*
 * Runs the torch and the melting of the ice around the crystal. While the torch is held, touch
 * handlers switch off the wall light and play a sound. Placing the torch starts Melting, which
 * removes those handlers, fades the ice piece by piece, frees the crystal, and then hangs the
 * torch back at the pose saved in onStarted and adds the handlers again.
 */
#include "locations/part3/tunnel/CrystalControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void CrystalControl::onStarted() {
    if (ItemDefDrag_2* torch = fireDrag.get()) {
        // Where it hangs before anyone takes it: it goes back there once the ice has melted.
        _torchPos = torch->transform().position();
        // Position is saved in world space and rotation in local space; Melting must restore each
        // with the matching setter.
        _torchEuler = torch->transform().localEulerAngles();
    }
    addTorchHandlers();
}

void CrystalControl::addTorchHandlers() {
    ItemDefDrag_2* torch = fireDrag.get();
    // A token of 0 means not subscribed, so a repeated call cannot add the handlers twice.
    if (!torch || _down != 0) {
        return;
    }
    plat::Handle<CrystalControl> self(this);
    _down = torch->onTouchedDown.add([self] {
        CrystalControl* c = self.get();
        if (!c) {
            return;
        }
        if (plat::GameObject* light = c->lightOnWall.get()) {
            light->setActive(false);
        }
        c->audioSource = SoundManager::PlaySound(c->torchClip, 1.0f);
    });
    _up = torch->onTouchedUp.add([self] {
        CrystalControl* c = self.get();
        if (!c) {
            return;
        }
        if (plat::GameObject* light = c->lightOnWall.get()) {
            light->setActive(true);
        }
        if (plat::AudioSource* source = c->audioSource.get()) {
            source->stop();
        }
    });
}

void CrystalControl::removeTorchHandlers() {
    if (ItemDefDrag_2* torch = fireDrag.get()) {
        torch->onTouchedDown.remove(_down);
        torch->onTouchedUp.remove(_up);
    }
    // Clearing the tokens is what lets addTorchHandlers subscribe again after the melt.
    _down = 0;
    _up = 0;
}

void CrystalControl::OnFirePlaced() {
    if (_melted) {
        return;
    }
    startRoutine(Melting());
}

plat::Routine CrystalControl::Melting() {
    // Set before the first wait, so a second placement during the melt is turned away by
    // OnFirePlaced.
    _melted = true;
    removeTorchHandlers();
    if (plat::GameObject* light = lightOnWall.get()) {
        light->setActive(false);
    }
    if (ItemDefDrag_2* torch = fireDrag.get()) {
        torch->gameObject().setActive(false);
    }
    if (plat::GameObject* fire = fireOnIce.get()) {
        fire->setActive(true);
    }
    for (auto& h : icePieces) {
        if (plat::SpriteRenderer* piece = h.get()) {
            fade(*piece, 0.0f, PIECE_FADE);
        }
        // A step is shorter than a fade, 0.35 against 0.4 seconds, so neighbouring fades overlap
        // slightly. An empty slot still takes its step, and four slots free the crystal after
        // about 1.4 seconds.
        co_await plat::WaitForSeconds{PIECE_STEP};
    }
    if (ItemDefClick* c = crystal.get()) {
        c->enableInteraction(true);
    }
    if (plat::GameObject* fire = fireOnIce.get()) {
        fire->setActive(false);
    }
    if (ItemDefDrag_2* torch = fireDrag.get()) {
        plat::GameObject& go = torch->gameObject();
        go.setActive(true);
        go.transform().setPosition(_torchPos);
        go.transform().setLocalEulerAngles(_torchEuler);
        torch->Initialize(torch->location());
        torch->enableInteraction(true);
        torch->MakeDecoy(true);
        torch->ResetItem();
    }
    // The returned torch can be picked up again, so the wall light has to follow it as before.
    addTorchHandlers();
    if (plat::GameObject* light = lightOnWall.get()) {
        light->setActive(true);
    }
}

} // namespace game

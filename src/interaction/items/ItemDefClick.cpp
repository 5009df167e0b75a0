/*
 * Finishes on a click and, when the object carries a Findable, reports it as found first. The same
 * Findable decides which sounds are played, so Initialize must run before clicks count as finds.
 */
#include "interaction/items/ItemDefClick.h"

#include "core/run/Findable.h"
#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemDefClick::Initialize(Location* loc) {
    findable_ = gameObject().getComponent<Findable>();
    sr_ = gameObject().getComponent<plat::SpriteRenderer>();
    ItemInter::Initialize(loc);
}

void ItemDefClick::clicked() {
    if (Findable* f = findable()) {
        enableInteraction(false);
        f->found(this);
    }
    // Runs with or without a findable, and plays the sound chosen by playActionFinishedSound.
    actionFinished();
}

void ItemDefClick::playActionFinishedSound() {
    SoundManager& sm = SoundManager::shared();
    if (findable()) {
        sm.playCommonSound(sm.soundsData().found);
    } else if (clickSound) {
        SoundManager::PlaySound(clickSound, 1.0f);
    } else {
        sm.playCommonSound(sm.soundsData().justClicked);
    }
}

// A swipe on a findable sounds as a wrong click and does not finish the item.
void ItemDefClick::swiped(SwipeDirection) {
    if (findable()) {
        SoundManager& sm = SoundManager::shared();
        sm.playCommonSound(sm.soundsData().wrongClicked);
    }
}

void ItemDefClick::touchUp(bool isDragged) {
    // A plain release stays silent; only one that ends a drag counts as wrong.
    if (isDragged && findable()) {
        SoundManager& sm = SoundManager::shared();
        sm.playCommonSound(sm.soundsData().wrongClicked);
    }
}

plat::Routine ItemDefClick::showCoin(float waitTime) {
    co_await plat::WaitForSeconds{waitTime};
    gameObject().setActive(true);
    if (plat::SpriteRenderer* r = sr_.get()) {
        // Alpha goes to 0 right after activation, so the coin is not drawn opaque before the fade.
        r->setColor(plat::Color{1.0f, 1.0f, 1.0f, 0.0f});
        fade(*r, 1.0f, 0.5f);
    }
}

} // namespace game

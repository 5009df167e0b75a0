/*
 * Two animation events steer this: one starts a repeating sound routine, the other ends it through
 * _animationFinished and opens the items.
 */
#include "locations/part3/mercado/ClothesControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"

namespace game {

void ClothesControl::PlayClothesSound() {
    // The event may come again while the routine runs; _rustling keeps it to one loop.
    if (!_rustling && !_animationFinished) {
        startRoutine(rustle());
    }
}

plat::Routine ClothesControl::rustle() {
    _rustling = true;
    while (!_animationFinished) {
        SoundManager::PlaySound(_clothesSound, 1.0f);
        const float length = _clothesSound ? _clothesSound->duration() : 0.0f;
        // A clip of 1 second repeats every 1.4 seconds. The finish flag is seen only after this
        // wait, so a sound already begun is not cut here.
        co_await plat::WaitForSeconds{length + SOUND_GAP};
    }
    _rustling = false;
}

void ClothesControl::AnimationFinished() {
    if (plat::Animator* a = _animator.get()) {
        a->setEnabled(false);
    }
    if (ItemDefClick* underwear = _underware.get()) {
        underwear->enableInteraction(true);
    }
    if (ItemDefDrag_2* keys = _keys.get()) {
        keys->InitializeItem(keys->location()); // its origin: where the wind left it
        keys->enableInteraction(true);
    }
    _animationFinished = true;
}

} // namespace game

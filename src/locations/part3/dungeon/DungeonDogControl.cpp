/*
 * Keeps a dog idling and barking at clicks until Sleep is called, then plays it to sleep, shows
 * the key and tells listeners. Falling asleep is one-way: nothing here lowers _isAsleep.
 */
#include "locations/part3/dungeon/DungeonDogControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "platform/scene/GameObject.h"

namespace game {

void DungeonDogControl::onStarted() {
    plat::SkeletonAnimation* dog = _dog.get();
    if (!dog) {
        return;
    }
    dog->setAnimation(0, DogAnimNames::idle, true);
    if (auto* catcher = dog->gameObject().getComponent<ClickCatcher>()) {
        plat::Handle<DungeonDogControl> self(this);
        catcher->OnClicked.addListener([self] {
            if (self) {
                self->clicked();
            }
        });
    }
}

void DungeonDogControl::clicked() {
    if (!_isAsleep) {
        SoundManager::PlaySound(_dogBark, 1.0f);
    }
}

void DungeonDogControl::Sleep() {
    if (_isAsleep) {
        return;
    }
    // Raised before the clip starts, so barking stops at once and a repeated Sleep can't drop the
    // key a second time.
    _isAsleep = true;
    plat::SkeletonAnimation* dog = _dog.get();
    if (!dog) {
        return;
    }
    plat::Handle<DungeonDogControl> self(this);
    clips_.once(*dog, DogAnimNames::sleep, [self] {
        DungeonDogControl* c = self.get();
        if (!c) {
            return;
        }
        SoundManager::PlaySound(c->_keyDrop, 1.0f);
        if (ItemDefDrag_2* key = c->_key.get()) {
            key->gameObject().setActive(true);
        }
        if (plat::SkeletonAnimation* d = c->_dog.get()) {
            d->setAnimation(0, DogAnimNames::sleep3, true);
        }
        // Comes last, so listeners find the key already shown and the sleeping loop running.
        c->OnFallAsleep.invoke();
    });
    dog->setAnimation(0, DogAnimNames::sleep, false);
}

} // namespace game

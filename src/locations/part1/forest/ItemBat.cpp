/*
 * Runs the bat in two states split by isWoken. Asleep, a click only shakes it and a downward swipe
 * wakes it; awake, input goes to the base class, which handles the find.
 */
#include "locations/part1/forest/ItemBat.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemBat::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    showEyes(false);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
}

void ItemBat::showEyes(bool shown) {
    for (plat::GameObject* eye : {eye1.get(), eye2.get()}) {
        if (eye) {
            eye->setActive(shown);
        }
    }
}

void ItemBat::playBat() {
    if (plat::AudioSource* a = audioSource_.get()) {
        SoundManager::shared().PlaySound(a, batSound, false, 0.0f);
    }
}

void ItemBat::clicked() {
    if (isWoken) {
        ItemDefClick::clicked();
        return;
    }
    makeWrongClickAnim();
    playBat();
}

void ItemBat::makeWrongClickAnim() {
    auto& tw = engine().tweens();
    // A quick second click would otherwise start its shake from a half-finished tilt, so the old
    // tween is dropped and the rotation zeroed first.
    tw.killTweensOf(gameObject());
    transform().setLocalEulerAngles(glm::vec3(0.0f));
    tw.punchRotation(gameObject(), {0.0f, 0.0f, 7.0f}, 3.0f, 3, 0.0f).setEase(plat::Ease::Linear);
}

void ItemBat::swiped(SwipeDirection dir) {
    if (isWoken) {
        ItemDefClick::swiped(dir);
        return;
    }
    if (dir != SwipeDirection::down) {
        return;
    }
    // Set before the blink starts, so a click already counts while the eyes are still opening.
    isWoken = true;
    playBat();
    startRoutine(openEyes());
}

// Releases are withheld from the base class while the bat sleeps.
void ItemBat::touchUp(bool isDragged) {
    if (isWoken) {
        ItemDefClick::touchUp(isDragged);
    }
}

// Blinks twice and ends with the eyes open, one second after the start (0.5 + 0.3 + 0.1 + 0.1).
plat::Routine ItemBat::openEyes() {
    showEyes(true);
    co_await plat::WaitForSeconds{0.5f};
    showEyes(false);
    co_await plat::WaitForSeconds{0.3f};
    showEyes(true);
    co_await plat::WaitForSeconds{0.1f};
    showEyes(false);
    co_await plat::WaitForSeconds{0.1f};
    showEyes(true);
}

} // namespace game

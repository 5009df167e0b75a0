/*
 * Each accepted swipe closes all the keys, steps _currentState and fires the matching trigger. The
 * end of that turn calls one of the EnableInteraction methods, which stops the animator and opens
 * a single key. The next swipe has to switch the animator on again before it can turn the ring.
 */
#include "locations/part3/mercado/KeysControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"

namespace game {

const char* KeysControl::triggerName(KeysRotationAnimationTriggers state) {
    switch (state) {
    case KeysRotationAnimationTriggers::Blue:
        return "Blue";
    case KeysRotationAnimationTriggers::Purple:
        return "Purple";
    case KeysRotationAnimationTriggers::Green:
        return "Green";
    case KeysRotationAnimationTriggers::Idle:
        break;
    }
    return "Idle";
}

void KeysControl::RegisterSwipe() {
    plat::Animator* animator = _keysAnimator.get();
    if (!animator) {
        return;
    }
    // A normalized time below 1 means the clip has not played through once. Idle is exempt, so the
    // first swipe is accepted at any moment.
    if (_currentState != KeysRotationAnimationTriggers::Idle && animator->normalizedTime() < 1.0f) {
        return; // still turning
    }
    animator->setEnabled(true);
    // The key opened by the last turn must not be taken while the ring moves.
    for (ItemDefDrag_2* key : {_blueKey.get(), _greenKey.get(), _purpleKey.get()}) {
        if (key) {
            key->enableInteraction(false);
        }
    }
    // Four accepted swipes from Idle give Blue, Purple, Green, Blue; nothing here leads back to
    // Idle.
    switch (_currentState) {
    case KeysRotationAnimationTriggers::Idle:
    case KeysRotationAnimationTriggers::Green:
        _currentState = KeysRotationAnimationTriggers::Blue;
        break;
    case KeysRotationAnimationTriggers::Blue:
        _currentState = KeysRotationAnimationTriggers::Purple;
        break;
    case KeysRotationAnimationTriggers::Purple:
        _currentState = KeysRotationAnimationTriggers::Green;
        break;
    }
    SoundManager::PlaySound(_keySwipeSound, 1.0f);
    animator->setTrigger(triggerName(_currentState));
}

void KeysControl::enableKey(ItemDefDrag_2* key) {
    if (plat::Animator* animator = _keysAnimator.get()) {
        // The animator goes off first, so it no longer drives the pose when the key's current
        // location is recorded as its origin.
        animator->setEnabled(false);
    }
    if (key) {
        key->InitializeItem(key->location());
        key->enableInteraction(true);
    }
}

void KeysControl::EnableInteractionForBlueKey() {
    enableKey(_blueKey.get());
}

void KeysControl::EnableInteractionForGreenKey() {
    enableKey(_greenKey.get());
}

void KeysControl::EnableInteractionForPurpleKey() {
    enableKey(_purpleKey.get());
}

} // namespace game

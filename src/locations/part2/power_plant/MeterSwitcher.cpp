/*
 * Holds one lever's value and turns its handle to match.
 */
#include "locations/part2/power_plant/MeterSwitcher.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace game {

void MeterSwitcher::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    turn(false);
}

void MeterSwitcher::turn(bool isOn) {
    value_ = isOn;
    if (plat::GameObject* s = switcher.get()) {
        s->transform().setLocalEulerAngles({0.0f, 0.0f, isOn ? ON_ANGLE : OFF_ANGLE});
    }
}

void MeterSwitcher::clicked() {
    // The value must change before the event, because the listener reads value() to rebuild the
    // panel's state.
    turn(!value_);
    switchClicked.invoke();
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(audioSource_.get(), sm.soundsData().justClicked.clip, false, 0.0f);
}

void MeterSwitcher::enableInteraction(bool enable) {
    // Only the collider is switched, so code can still call clicked() while touches are off.
    if (auto* col = gameObject().getComponent<plat::Collider2D>()) {
        col->setEnabled(enable);
    }
}

} // namespace game

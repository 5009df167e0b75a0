/*
 * Raises the pressure needle by one step per swipe of the switch. At the maximum the sensor turns
 * from green to red and can be collected. The step counter drives both the needle's angle and that
 * change.
 */
#include "locations/part2/power_plant/SensorControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

void SensorControl::onStarted() {
    setShown(sensorCollect, false);
    if (plat::GameObject* a = arrow.get()) {
        a->transform().setLocalEulerAngles({0.0f, 0.0f, arrowLeftRot});
    }
    stepsCounter_ = 0;
    if (ItemInter* s = switcher.get()) {
        switcherSR_ = s->gameObject().getComponent<plat::SpriteRenderer>();
    }
}

void SensorControl::switcherSwiped() {
    ++stepsCounter_;
    ItemInter* s = switcher.get();
    if (s) {
        s->enableInteraction(false);
    }
    // The cast avoids integer division, and the cap stops the needle at the right end. If
    // STEPS_COUNT were 4, the second swipe would give 0.5, halfway between the two angles.
    const float share = std::min(1.0f, static_cast<float>(stepsCounter_) / STEPS_COUNT);
    if (plat::GameObject* a = arrow.get()) {
        plat::Handle<SensorControl> self(this);
        engine()
            .tweens()
            .rotateLocal(*a, {0.0f, 0.0f, arrowLeftRot + (arrowRightRot - arrowLeftRot) * share}, NEEDLE_DUR)
            .setEase(plat::Ease::OutBack)
            .onComplete([self] {
                // The switch wakes only after the needle has settled, and stays off once the
                // maximum is reached.
                if (self && !self->isPressureMax()) {
                    if (ItemInter* sw = self->switcher.get()) {
                        sw->enableInteraction(true);
                    }
                }
            });
    }
    SoundManager::PlaySound(switchOnSound, 1.0f);
    if (isPressureMax()) {
        setShown(sensorGreen, false);
        setShown(sensorRed, true);
        setShown(sensorCollect, true);
        // The collectable takes the touch while the red sensor remains the visible picture.
        setSpriteShown(sensorCollect, false);
    }
    switchState_ = !switchState_;
    const std::optional<plat::Sprite>& look = switchState_ ? switch_2 : switch_1;
    if (plat::SpriteRenderer* sr = switcherSR_.get(); sr && look) {
        sr->setSprite(*look);
    }
}

void SensorControl::sensorCollected() {
    setShown(sensorRed, false);
    setShown(arrow, false);
}

} // namespace game

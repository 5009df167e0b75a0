/*
 * Plays a short sideways shake with a sound on each touch, unless the hat is already placed. The
 * rest position saved at start is the base of every shake.
 */
#include "locations/part3/stone_house/Gnom.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/stone_house/StoneHouseAudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void Gnom::onStarted() {
    _initialGnomPosition = transform().localPosition();
}

void Gnom::onPointerDown() {
    if (ItemDefDrag_2* hat = _hat.get(); hat && hat->isPlaced()) {
        return;
    }
    if (StoneHouseAudioManager* audio = StoneHouseAudioManager::Instance()) {
        audio->PlaySound(StoneHouseAudioManager::SoundNames::GnomShake);
    }
    auto& tweens = engine().tweens();
    // A touch during a shake would otherwise start from a shifted spot and leave the gnome there.
    tweens.killTweensOf(gameObject());
    transform().setLocalPosition(_initialGnomPosition);
    tweens.moveLocalX(gameObject(), _initialGnomPosition.x + SHAKE_X, SHAKE_LEG)
        .setEase(plat::Ease::Linear)
        .setLoops(SHAKE_LEGS, plat::LoopType::Yoyo);
}

} // namespace game

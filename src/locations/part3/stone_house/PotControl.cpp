/*
 * Tracks fire and water as two separate conditions and boils the pot when both hold, in whichever
 * order they arrive. The second crystal calls startFire() and the bucket calls
 * OnWaterBucketPlaced(); each sets its flag and starts checkBoil(), which gives up at once if the
 * other flag is missing. Boiling then unlocks the fruit through the condition added in
 * onStarted().
 */
#include "locations/part3/stone_house/PotControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/stone_house/StoneHouseAudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <array>

namespace game {

std::string_view PotControl::nameOf(PotAnimationNames n) {
    // Indexed by enum value, so the order must match PotAnimationNames; at() throws for a value
    // outside it.
    static constexpr std::array<std::string_view, 2> names{"HOT_soup", "HOT_water"};
    return names.at(static_cast<std::size_t>(n));
}

void PotControl::onStarted() {
    if (ItemDefDrag_2* fruit = _fruit.get()) {
        plat::Handle<PotControl> self(this);
        fruit->additionalConditionForPlacing.add(
            [self] { return self && self->_fireIsOn && self->_waterBoiled; });
    }
}

void PotControl::RegisterCristalPlacing() {
    if (StoneHouseAudioManager* audio = StoneHouseAudioManager::Instance()) {
        audio->PlaySound(StoneHouseAudioManager::SoundNames::CrystalRightPlaced);
    }
    ItemDefDrag_2* red = _redCristal.get();
    ItemDefDrag_2* blue = _blueCristal.get();
    // Runs for either crystal, so the first one placed finds the other missing and lights nothing.
    if (red && blue && red->isPlaced() && blue->isPlaced() && !_fireIsOn) {
        startFire();
    }
}

void PotControl::startFire() {
    _fireIsOn = true;
    if (plat::SpriteRenderer* fire = _fireSprite.get()) {
        // Starting at 0.6, the endless yoyo keeps the fire's alpha between 0.6 and 1.
        fire->setColor({1.0f, 1.0f, 1.0f, FIRE_ALPHA});
        fire->gameObject().setActive(true);
        fade(*fire, 1.0f, FIRE_FLICKER).setLoops(-1, plat::LoopType::Yoyo);
    }
    if (plat::SpriteRenderer* red = _redPot.get()) {
        // Alpha must drop to 0 before checkBoil() starts, because that routine takes full alpha as
        // the sign that the pot is hot.
        red->setColor(red->color().withAlpha(0.0f));
        red->gameObject().setActive(true);
        fade(*red, 1.0f, RED_POT_IN);
    }
    startRoutine(checkBoil());
}

void PotControl::OnWaterBucketPlaced() {
    if (plat::SpriteRenderer* pot = _pot.get()) {
        pot->setSprite(_fireIsOn ? _redPotFilledWithWater : _potFilledWithWater);
    }
    if (plat::SpriteRenderer* red = _redPot.get()) {
        red->setSprite(_redPotFilledWithWater);
    }
    // Set before the check starts, or checkBoil() would return without boiling.
    _waterIsInPot = true;
    startRoutine(checkBoil());
}

plat::Routine PotControl::checkBoil() {
    if (!_fireIsOn || !_waterIsInPot) {
        co_return;
    }
    plat::Handle<plat::SpriteRenderer> red = _redPot;
    // Boils once the hot pot has fully come up.
    co_await plat::WaitUntil{[red] { return !red || red->color().a == 1.0f; }};
    if (plat::SkeletonAnimation* sk = _potSkeleton.get()) {
        sk->gameObject().setActive(true);
        sk->setAnimation(0, nameOf(PotAnimationNames::HOT_water), true);
    }
    // Set after the steam is switched on, so an accepted fruit finds the skeleton already active.
    _waterBoiled = true;
}

void PotControl::OnFruitPlaced() {
    if (plat::SkeletonAnimation* sk = _potSkeleton.get()) {
        sk->setAnimation(0, nameOf(PotAnimationNames::HOT_soup), true);
    }
}

void PotControl::StartCristalLightAnimation(plat::SpriteRenderer* light) {
    if (!light) {
        return;
    }
    light->gameObject().setActive(true);
    light->setColor(light->color().withAlpha(0.0f));
    fade(*light, 1.0f, CRYSTAL_GLOW).setLoops(-1, plat::LoopType::Yoyo);
}

} // namespace game

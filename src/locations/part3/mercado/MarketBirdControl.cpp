/*
 * Every chick reports its placement to one counter, and the bird idles until the count equals the
 * number of entries in _birdChildren. That last report enables the telescope, hides the chicks and
 * sends the bird off.
 */
#include "locations/part3/mercado/MarketBirdControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/part3/mercado/MarketChickenCustomDrag.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void MarketBirdControl::onStarted() {
    plat::Handle<MarketBirdControl> self(this);
    for (auto& h : _birdChildren) {
        if (MarketChickenCustomDrag* chick = h.get()) {
            chick->OnChickenPlaced.add([self] {
                if (self) {
                    self->RegisterBirdChildPlacementInNest();
                }
            });
        }
    }
    if (plat::SkeletonAnimation* bird = _bird.get()) {
        bird->setAnimation(0, BirdAnimationNames::idle, true);
    }
}

void MarketBirdControl::RegisterBirdChildPlacementInNest() {
    ++_placementIndex;
    // Each entry must report once for the nest to be complete: with three chicks, counts 1 and 2
    // return here and 3 goes on. The exact comparison also means a further report would not repeat
    // the ending.
    if (_placementIndex != static_cast<int>(_birdChildren.size())) {
        return; // the others stay in the nest
    }
    if (ItemMovedAfterSwiped* telescope = _telescope.get()) {
        telescope->enableInteraction(true);
    }
    for (auto& h : _birdChildren) {
        if (MarketChickenCustomDrag* chick = h.get()) {
            chick->gameObject().setActive(false);
        }
    }
    SoundManager::PlaySound(_birdSound, 1.0f);
    if (plat::SkeletonAnimation* bird = _bird.get()) {
        bird->setAnimation(0, BirdAnimationNames::flying, true);
        // The telescope is already enabled by now and does not wait for the three-second flight.
        engine().tweens().moveLocal(bird->gameObject(), _flyTargetPos, FLY_TIME).setEase(plat::Ease::Linear);
    }
}

} // namespace game

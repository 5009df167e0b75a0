/*
 * Squeezes the dog to 80% of its width over a second, lets it spring back in 0.2 s, then plays the
 * snore. Clicks stay off until the snore's duration has passed: with 2 s, for 3.2 s in all.
 */
#include "locations/part1/arcade/DogAss.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DogAss::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (plat::ParticleSystem* z = zzzz.get()) {
        z->stop();
    }
}

void DogAss::doubleClicked() {
    enableInteraction(false);
    auto& tw = engine().tweens();
    const float x = originScale().x;
    // The callbacks run later, so they hold a handle and check it in case the dog is gone.
    plat::Handle<DogAss> self(this);
    auto seq = tw.sequence(gameObject());
    seq.append(tw.scaleX(gameObject(), 0.8f * x, 1.0f).setEase(plat::Ease::OutSine));
    seq.append(tw.scaleX(gameObject(), x, 0.2f).setEase(plat::Ease::InSine));
    seq.appendCallback([self] {
        if (DogAss* d = self.get()) {
            if (plat::ParticleSystem* z = d->zzzz.get()) {
                z->play();
            }
        }
    });
    const float snore = zzzz ? zzzz->duration() : 0.0f;
    seq.appendInterval(snore);
    seq.appendCallback([self] {
        if (self) {
            self->enableInteraction(true);
        }
    });
}

} // namespace game

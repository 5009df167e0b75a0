/*
 * Hides the roost at the start and, on the swipe, runs a chain of tweens: both ropes move
 * together, the roost slides out once the lower rope has arrived, and the cuckoo becomes clickable
 * once the roost has stopped. With PULL at 1.3 s and ROOST_OUT at 1.0 s, that is 2.3 s after the
 * swipe.
 */
#include "locations/part3/cellar/CuckooControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CuckooControl::onStarted() {
    if (plat::GameObject* r = roost.get()) {
        r->setActive(false);
    }
}

void CuckooControl::OnRopeSwiped() {
    auto& tweens = engine().tweens();
    if (plat::GameObject* up = ropeUp.get()) {
        tweens.moveLocalY(*up, ropeUpFinalPos, PULL).setEase(plat::Ease::OutQuad);
    }
    SoundManager::PlaySound(chainSound, 1.0f);
    plat::GameObject* down = ropeDown.get();
    // The roost's slide hangs on this rope's tween, so without the rope the cuckoo is not enabled.
    if (!down) {
        return;
    }
    // The callbacks hold a handle and resolve it again, as the component may be gone when a tween
    // ends.
    plat::Handle<CuckooControl> self(this);
    tweens.moveLocalY(*down, ropeDownFinalPos, PULL).setEase(plat::Ease::OutQuad).onComplete([self] {
        CuckooControl* c = self.get();
        plat::GameObject* r = c ? c->roost.get() : nullptr;
        if (!r) {
            return;
        }
        r->setActive(true);
        SoundManager::PlaySound(c->cuckooSound, 1.0f);
        c->engine()
            .tweens()
            .moveLocalX(*r, c->roostFinalPos, ROOST_OUT)
            .setEase(plat::Ease::OutBack, ROOST_OVERSHOOT)
            .onComplete([self] {
                if (CuckooControl* cc = self.get()) {
                    if (ItemDefClick* bird = cc->cuckoo.get()) {
                        bird->enableInteraction(true);
                    }
                }
            });
    });
}

} // namespace game

/*
 * Counts the egg's finished swipes and reacts to each once the egg is back on its starting spot.
 * Every finish runs eggFell(), which locks the egg and tweens it home; the tween's end raises the
 * counter, and the counter picks between cracking and hatching. The position saved in onStarted()
 * is what makes the return possible.
 */
#include "locations/part3/stone_house/EgControl.h"

#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/part3/stone_house/StoneHouseAudioManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
// Without an audio manager this gives an empty handle, which StopChickSource() tolerates.
plat::Handle<plat::AudioSource> play(StoneHouseSoundNames name) {
    if (StoneHouseAudioManager* audio = StoneHouseAudioManager::Instance()) {
        return audio->PlaySound(name);
    }
    return {};
}
} // namespace

void EgControl::onStarted() {
    ItemMovedAfterSwiped* egg = _egg.get();
    if (!egg) {
        return;
    }
    // World position, to match the world-space move() in eggFell().
    _initialEggPosition = egg->transform().position();
    plat::Handle<EgControl> self(this);
    egg->actionFinishedCallback.add([self] {
        if (EgControl* c = self.get()) {
            c->eggFell();
        }
    });
}

void EgControl::eggFell() {
    ItemMovedAfterSwiped* egg = _egg.get();
    if (!egg) {
        return;
    }
    // Locked for the 0.15 s return, so a new swipe can't start while the tween is moving the egg.
    egg->enableInteraction(false);
    plat::Handle<EgControl> self(this);
    engine()
        .tweens()
        .move(egg->gameObject(), _initialEggPosition, BACK)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            EgControl* c = self.get();
            ItemMovedAfterSwiped* e = c ? c->_egg.get() : nullptr;
            if (!e) {
                return;
            }
            c->_swipeCounter += 1;
            play(StoneHouseSoundNames::BreakingEgg);
            if (c->_swipeCounter == 1) {
                e->enableInteraction(true);
                if (auto* sr = e->gameObject().getComponent<plat::SpriteRenderer>();
                    sr && c->_crackedEgSprite) {
                    sr->setSprite(c->_crackedEgSprite);
                }
            } else if (c->_swipeCounter == 2) {
                e->gameObject().setActive(false);
                // Stored before the event fires, so a listener can already stop the chirping.
                c->chickSource = play(StoneHouseSoundNames::Chick);
                c->OnSwipeComplete.invoke();
            }
        });
}

void EgControl::StopChickSource() {
    if (plat::AudioSource* s = chickSource.get()) {
        s->stop();
    }
}

} // namespace game

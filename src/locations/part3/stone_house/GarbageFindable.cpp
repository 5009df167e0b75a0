/*
 * Runs the rubbish bucket from the well bottom to its emptied state. InitItem() swaps the rope's
 * bucket for the full one and starts follow(), which pins the full one to the rope's position
 * until OnItemFound() ends the loop and takes over with tweens. The three flags report these
 * stages to the caller, and _itemUsed turns true only when the bucket has swung back.
 */
#include "locations/part3/stone_house/GarbageFindable.h"

#include "interaction/items/ItemInter.h"
#include "locations/part3/stone_house/StoneHouseAudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void GarbageFindable::InitItem() {
    if (plat::SpriteRenderer* rope = _bucket.get()) {
        rope->gameObject().setActive(false);
    }
    if (plat::SpriteRenderer* full = _garbageBucketSprite.get()) {
        full->gameObject().setActive(true);
    }
    gameObject().setActive(true);
    // A repeated call must not leave two follow loops running.
    stopRoutine(_follow);
    _follow = startRoutine(follow());
    _itemInited = true;
}

plat::Routine GarbageFindable::follow() {
    while (!_itemFound) {
        plat::SpriteRenderer* full = _garbageBucketSprite.get();
        plat::SpriteRenderer* rope = _bucket.get();
        if (full && rope) {
            full->transform().setPosition(rope->transform().position());
        }
        co_await plat::NextFrame{};
    }
}

void GarbageFindable::OnItemFound() {
    plat::SpriteRenderer* full = _garbageBucketSprite.get();
    if (!full) {
        return;
    }
    plat::GameObject& go = full->gameObject();
    // Taken before the throw starts, since the way back needs this local position.
    const glm::vec3 home = go.transform().localPosition();
    // Ends follow(), which would otherwise overwrite the throw tween with the rope's position on
    // every frame.
    _itemFound = true;
    _onItemFound.invoke();
    full->setSortingLayerName(ItemInter::VERY_TOP_LAYER_NAME);
    auto& tweens = engine().tweens();
    plat::Handle<GarbageFindable> self(this);
    plat::Handle<plat::SpriteRenderer> bucket(full);
    auto emptied = [self, bucket, home] {
        GarbageFindable* g = self.get();
        plat::SpriteRenderer* b = bucket.get();
        if (!g || !b) {
            return;
        }
        if (StoneHouseAudioManager* audio = StoneHouseAudioManager::Instance()) {
            audio->PlaySound(StoneHouseAudioManager::SoundNames::WhillTrash);
        }
        if (g->_defaultBucketSprite) {
            b->setSprite(g->_defaultBucketSprite);
        }
        if (plat::SpriteRenderer* thrown = g->_thrownGarbage.get()) {
            thrown->gameObject().setActive(true);
        }
        auto& tw = g->engine().tweens();
        // Turning and moving back share delay and length, so the end of the move marks the end of
        // both.
        tw.rotateLocal(b->gameObject(), {0.0f, 0.0f, 0.0f}, BACK).setDelay(BACK_DELAY);
        tw.moveLocal(b->gameObject(), home, BACK)
            .setDelay(BACK_DELAY)
            .setEase(plat::Ease::Linear)
            .onComplete([self] {
                if (GarbageFindable* gf = self.get()) {
                    gf->_itemUsed = true;
                    gf->OnActionComplete.invoke();
                }
            });
    };
    // Waiting 0.5 s, moving 1 s and tipping 0.2 s puts the emptying at 1.7 s; the return then
    // takes 0.5 + 1 s, so OnActionComplete fires about 3.2 s after the call.
    tweens.sequence(go)
        .appendInterval(THROW_DELAY)
        .append(
            tweens
                .moveLocal(go, {_garbageThrowTargetPosition.x, _garbageThrowTargetPosition.y, home.z}, THROW)
                .setEase(plat::Ease::Linear))
        .append(tweens.rotateLocal(go, {0.0f, 0.0f, TIP_ANGLE}, TIP))
        .appendCallback(emptied);
}

} // namespace game

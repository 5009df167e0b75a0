/*
 * Grows a cactus from a seed, then a flower from the water. The carafe's placing condition waits
 * for isSeedPlaced, which is set only when the cactus is full size. Dropping the carafe starts
 * pour, which tilts it for the length of the water sound, returns it to the position saved at
 * start, and then grows the flower.
 */
#include "locations/prequel/library/CactusControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
float lengthOf(const plat::AudioClipRef& clip) {
    // A missing clip counts as 0 s, so the tween timed by it has no length.
    return clip ? clip->duration() : 0.0f;
}
} // namespace

void CactusControl::onStarted() {
    plat::Handle<CactusControl> self(this);
    if (ItemDefDrag_2* c = carafe.get()) {
        c->additionalConditionForPlacing.add([self] { return self && self->isSeedPlaced; });
        // Kept in world space, to match the world-space move that brings the carafe back in pour.
        carafeOriginPos_ = glm::vec2(c->transform().position());
    }
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
}

void CactusControl::seedPlaced() {
    plat::GameObject* c = cactus.get();
    if (!c) {
        return;
    }
    // Read before the scale is zeroed, as it is the size the cactus grows back to.
    const glm::vec3 scale = c->transform().localScale();
    c->setActive(true);
    c->transform().setLocalScale(glm::vec3(0.0f));
    plat::Handle<CactusControl> self(this);
    engine().tweens().scale(*c, scale, 1.5f).onComplete([self] {
        if (self) {
            // Set at the end of the 1.5 s growth, not at the drop, so the carafe can't be placed
            // on a half-grown cactus.
            self->isSeedPlaced = true;
        }
    });
}

void CactusControl::carafeDropped() {
    startRoutine(pour());
}

plat::Routine CactusControl::pour() {
    ItemDefDrag_2* c = carafe.get();
    if (!c) {
        co_return;
    }
    plat::Handle<ItemDefDrag_2> ref(c);
    auto& tw = engine().tweens();
    c->transform().setLocalPosition(glm::vec3(spillWaterCarafePos, 0.0f));
    SoundManager::shared().PlaySound(audioSource_.get(), waterSound, false, 0.0f);
    if (plat::GameObject* w = waterLine.get()) {
        w->setActive(true);
        // Follows the carafe's move to the spill spot, since the water takes its world position
        // from there.
        w->transform().setPosition(c->transform().position());
    }
    c->enableInteraction(false);
    co_await tw.rotateLocal(c->gameObject(), {0.0f, 0.0f, 70.0f}, lengthOf(waterSound));
    if (plat::GameObject* w = waterLine.get()) {
        w->setActive(false);
    }
    co_await plat::WaitForSeconds{0.3f};
    // The carafe may have gone during the waits, so it is reached through the handle from here on.
    if (!ref) {
        co_return;
    }
    // Not awaited: the carafe straightens while the move below carries it home, both in 0.5 s.
    tw.rotateLocal(ref->gameObject(), {0.0f, 0.0f, 0.0f}, 0.5f);
    co_await tw.move(ref->gameObject(), glm::vec3(carafeOriginPos_, 0.0f), 0.5f);
    ItemInter* f = flower.get();
    if (!f) {
        co_return;
    }
    plat::Handle<ItemInter> flowerRef(f);
    const glm::vec3 scale = f->transform().localScale();
    f->gameObject().setActive(true);
    f->transform().setLocalScale(glm::vec3(0.0f));
    tw.scale(f->gameObject(), scale, lengthOf(flowerAppearSound))
        .setEase(plat::Ease::OutQuad)
        .onComplete([flowerRef] {
            if (flowerRef) {
                // The flower can't be used until it has reached full size.
                flowerRef->enableInteraction(true);
            }
        });
    if (plat::AudioSource* a = audioSource_.get()) {
        a->setVolume(0.5f);
        SoundManager::shared().PlaySound(a, flowerAppearSound, false, 0.0f);
    }
}

} // namespace game

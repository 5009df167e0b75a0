/*
 * Follows one press on the hat from touchDown through dragged to touchUp. Each press stores its
 * start point and clears the flags; dragging scales the ears and can call popOut, which swaps the
 * ears for the rabbit and closes the hat to further input. isRabbitOut tells the later drag and
 * release calls of that same press that nothing is left to stretch.
 */
#include "locations/part1/fest_city/ItemRabbitHat.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

void ItemRabbitHat::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (ItemDefClick* r = rabbit.get()) {
        r->gameObject().setActive(false);
    }
    if (plat::GameObject* e = ears.get()) {
        e->setActive(true);
    }
    // The orthographic size is half the visible height, hence the doubling. With the fallback of 5
    // the height is 10 and the distance 0.23 * 10 = 2.3 units.
    const float ortho = cam() ? cam()->orthographicSize() : 5.0f;
    maxScaleDrag = MAX_DRAG_SHARE * 2.0f * ortho;
}

void ItemRabbitHat::touchDown(glm::vec3 worldPos) {
    touchPos = glm::vec2(worldPos);
    isRabbitOut = false;
    isStretchedSoundPlayed = false;
}

void ItemRabbitHat::dragged(glm::vec3 worldPos) {
    // The finger may still be down after the rabbit has jumped; without this, further movement
    // would pop it out again.
    if (isRabbitOut) {
        return;
    }
    const float d = worldPos.y - touchPos.y;
    const float m = touchPos.y + maxScaleDrag;
    const float r = m != 0.0f ? std::clamp(d / m, 0.0f, 2.0f) : 2.0f;
    const float s = std::clamp(r, 0.0f, 1.0f);
    if (plat::GameObject* e = ears.get()) {
        // The ears get thinner as they get longer. With an origin scale of 1 and a maximum of 2, s
        // = 0.5 gives a width of 0.75 and a height of 1.5.
        e->transform().setLocalScale({earsOriginScale * (1.0f - 0.5f * s),
                                      earsOriginScale + s * (earsMaxScale - earsOriginScale), 0.0f});
    }
    SoundManager& sm = SoundManager::shared();
    // Sounds once per press, however often the drag goes back and forth over the threshold;
    // touchDown arms it again.
    if (r > STRETCH_SOUND_SHARE && !isStretchedSoundPlayed) {
        isStretchedSoundPlayed = true;
        sm.PlaySound(audioSource_.get(), stretchSound, false, 0.0f);
    }
    if (d > m) {
        popOut();
    }
}

void ItemRabbitHat::popOut() {
    enableInteraction(false);
    if (plat::GameObject* e = ears.get()) {
        e->setActive(false);
    }
    isRabbitOut = true;
    SoundManager::shared().PlaySound(audioSource_.get(), popOutSound, false, 0.0f);
    ItemDefClick* r = rabbit.get();
    if (!r) {
        return;
    }
    plat::GameObject& go = r->gameObject();
    go.setActive(true);
    auto& tweens = engine().tweens();
    // The jump keeps the rabbit's own x and changes only its height; growing to full size takes
    // the same 0.6 seconds.
    const glm::vec3 lp = go.transform().localPosition();
    tweens.jumpLocal(go, {lp.x, rabbitDestPos, 0.0f}, JUMP_POWER, 1, JUMP_DURATION)
        .setEase(plat::Ease::Linear);
    tweens.scale(go, rabbitDestScale, JUMP_DURATION);
}

void ItemRabbitHat::touchUp(bool isDragged) {
    ItemInter::touchUp(isDragged);
    // The ears are hidden by now, so there is nothing to spring back.
    if (isRabbitOut) {
        return;
    }
    if (plat::GameObject* e = ears.get()) {
        e->transform().setLocalScale(glm::vec3(earsOriginScale));
    }
}

} // namespace game

/*
 * Lets the player pull the worm out by dragging upwards. A touch swaps the idle skeleton for a
 * stretchable sprite, dragging scales it, and the release either pops the worm or returns it to
 * idle. After a pop, the end of the stretch clip activates the findable worm and finishes this
 * item.
 */
#include "locations/part1/forest/ItemWormAnimControl.h"

#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

// The first type uses the bare clip name and the others add their number: a type whose value is 1
// turns "idle" into "idle2".
std::string ItemWormAnimControl::getAnimName(const std::string& name) const {
    if (wormType == WormType::Type_1) {
        return name;
    }
    return name + std::to_string(static_cast<int>(wormType) + 1);
}

void ItemWormAnimControl::play(const plat::AudioClipRef& clip) {
    if (plat::AudioSource* a = audioSource_.get()) {
        SoundManager::shared().PlaySound(a, clip, false, 0.0f);
    }
}

void ItemWormAnimControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    sr_ = gameObject().getComponent<plat::SpriteRenderer>();
    isPopped = false;
    initScale = transform().localScale();
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        // Orthographic size is half the view's height, so a size of 5 gives 10 world units.
        // Without a camera the value is not set here, and dragged ignores pulls while it is not
        // positive.
        cameraH = 2.0f * gm->mainCamera->orthographicSize();
    }
    if (plat::SpriteRenderer* s = sr_.get()) {
        s->setEnabled(false);
    }
    if (ItemDefClick* f = wormFindable.get()) {
        f->gameObject().setActive(false);
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, getAnimName(IDLE), true);
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animCompleted(e); });
    }
    if (ItemDefClick* f = wormFindable.get()) {
        plat::Handle<ItemWormAnimControl> self(this);
        // Once the worm is found, the pull target and the skeleton both go, leaving only the
        // findable's own picture.
        f->actionFinishedCallback.add([self] {
            ItemWormAnimControl* w = self.get();
            if (!w) {
                return;
            }
            w->gameObject().setActive(false);
            if (plat::SkeletonAnimation* sk = w->skAnim.get()) {
                sk->gameObject().setActive(false);
            }
            if (ItemDefClick* found = w->wormFindable.get()) {
                found->actionFinishedCallback.clear();
            }
        });
    }
}

void ItemWormAnimControl::rockMoved() {
    enableInteraction(true);
    play(wormStartSound);
}

void ItemWormAnimControl::touchDown(glm::vec3 worldPos) {
    ItemInter::touchDown(worldPos);
    if (isPopped) {
        return;
    }
    engine().tweens().killTweensOf(gameObject());
    touchPos = worldPos.y;
    // Cleared on each touch, so a plain tap cannot pop the worm with the strength of an earlier
    // pull.
    stretchFactor = 0.0f;
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->gameObject().setActive(false);
    }
    if (plat::SpriteRenderer* s = sr_.get()) {
        s->setEnabled(true);
    }
    isStretchedSoundPlayed = false;
}

void ItemWormAnimControl::dragged(glm::vec3 worldPos) {
    if (isPopped || cameraH <= 0.0f) {
        return;
    }
    const float t = (worldPos.y - touchPos) / (PULL_SHARE * cameraH);
    const float k = std::clamp(t, 0.0f, 1.0f);
    // A full pull makes the worm narrower and longer. Halfway, at k = 0.5, it has 0.85 of its
    // starting width and 1.65 of its starting height.
    const glm::vec3 target{0.7f * initScale.x, 2.3f * initScale.y, 0.0f};
    transform().setLocalScale(initScale + (target - initScale) * k);
    // Sounds once per pull, from a fifth of the way; the flag is reset on touch and release.
    if (k >= 0.2f && !isStretchedSoundPlayed) {
        play(wormStretched);
        isStretchedSoundPlayed = true;
    }
    // Keeps the unclamped value, because touchUp pops only above 1 and k can never exceed it.
    stretchFactor = t;
}

void ItemWormAnimControl::touchUp(bool isDragged) {
    ItemInter::touchUp(isDragged);
    isStretchedSoundPlayed = false;
    if (isPopped) {
        return;
    }
    plat::SkeletonAnimation* sk = skAnim.get();
    if (sk) {
        sk->gameObject().setActive(true);
    }
    if (stretchFactor > 1.0f) {
        // Set before anything else, so further touches and drags are ignored during the pop.
        isPopped = true;
        if (sk) {
            sk->setAnimation(0, getAnimName(STRETCH), false);
        }
        startRoutine(popOut());
    } else {
        if (plat::SpriteRenderer* s = sr_.get()) {
            s->setEnabled(false);
        }
        if (sk) {
            sk->setToSetupPose();
            sk->setAnimation(0, getAnimName(IDLE), true);
        }
    }
    // Undoes the stretch on both outcomes, so the next pull starts from the original size.
    transform().setLocalScale(initScale);
}

plat::Routine ItemWormAnimControl::popOut() {
    enableInteraction(false);
    if (plat::SpriteRenderer* s = sr_.get()) {
        s->setEnabled(false);
    }
    play(wormPopped);
    co_await plat::WaitForSeconds{0.5f};
    // Only the pull target is switched off; the skeleton is a separate object and goes on showing
    // the worm.
    gameObject().setActive(false);
}

void ItemWormAnimControl::animCompleted(const plat::TrackEntry& e) {
    // Searches within the name because getAnimName may have added a number to it.
    if (e.animationName().find(STRETCH) == std::string::npos) {
        return;
    }
    plat::SkeletonAnimation* sk = skAnim.get();
    if (sk) {
        sk->setAnimation(0, getAnimName(IDLE_COLLECT), true);
    }
    // The cast gives null for a missing worm or one that cannot be activated, and the step is then
    // skipped.
    if (auto* act = dynamic_cast<IItemActivateable*>(wormFindable.get())) {
        act->activateItemFunctionality();
    }
    // The stretch has been dealt with, so later loops of the collect clip need no reaction.
    clips_.clear();
    actionFinished();
}

} // namespace game

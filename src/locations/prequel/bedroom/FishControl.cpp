/*
 * Drives a cat's clips as a small state machine: sleep loops until a click or food, and a finished
 * click or jump clip reaches animCompleted, which picks the next one. Feeding is one-way, since
 * fed_ is never cleared and keeps animCompleted from turning the click catcher back on.
 */
#include "locations/prequel/bedroom/FishControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game::_items_elements::_interactables::_preq_bed_room {

void FishControl::onStarted() {
    if (plat::SkeletonAnimation* cat = catAnim.get()) {
        cat->setAnimation(0, IDLE_START, true);
        clips_.onEvery(*cat, [this](const plat::TrackEntry& e) { animCompleted(e); });
    }
}

void FishControl::animCompleted(const plat::TrackEntry& entry) {
    plat::SkeletonAnimation* cat = catAnim.get();
    if (!cat) {
        return;
    }
    if (entry.animationName() == JUMP) {
        cat->setAnimation(0, IDLE_END, true);
    } else if (entry.animationName() == CLICK) {
        // The catcher was switched off by catClicked; it comes back only while the cat is unfed.
        if (ClickCatcher* c = catClicker.get(); c && !fed_) {
            c->enableInteraction(true);
        }
        cat->setAnimation(0, IDLE_START, true);
    }
}

void FishControl::catClicked() {
    if (ClickCatcher* c = catClicker.get()) {
        c->enableInteraction(false);
    }
    if (plat::SkeletonAnimation* cat = catAnim.get()) {
        // Set to loop, yet it plays once: its first completion reaches animCompleted, which puts
        // the sleep clip back.
        cat->setAnimation(0, CLICK, true);
    }
    SoundManager::PlaySound(meowSound, 1.0f);
}

void FishControl::foodPutToCatBowl() {
    fed_ = true;
    if (plat::SkeletonAnimation* cat = catAnim.get()) {
        cat->setAnimation(0, JUMP, false);
        // The move lasts as long as the jump clip, so the cat arrives as the clip ends and idle
        // takes over.
        engine()
            .tweens()
            .moveLocal(cat->gameObject(), glm::vec3(catSitPosition, 0.0f), cat->animationDuration(JUMP))
            .setEase(plat::Ease::Linear);
    }
    if (ItemDefClick* f = fish.get()) {
        f->enableInteraction(true);
    }
    if (ClickCatcher* c = catClicker.get()) {
        c->enableInteraction(false);
    }
    SoundManager::PlaySound(meowSound, 1.0f);
}

} // namespace game::_items_elements::_interactables::_preq_bed_room

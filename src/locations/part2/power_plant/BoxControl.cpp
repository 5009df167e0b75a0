/*
 * Steps the tool box through its clips by counting clicks and swipes. The first click drops the
 * box, the second plays the opening clip, and the end of that clip makes the box touchable for the
 * swipes. The third swipe closes the box again and brings out the wrench. Sounds come from events
 * inside the clips, apart from the drop, which plays when the jump lands.
 */
#include "locations/part2/power_plant/BoxControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BoxControl::onStarted() {
    GestureAdapter::onStarted();
    swipeCounter_ = 0;
    playClip(boxAnim, FALL, false);
    plat::Handle<BoxControl> self(this);
    if (plat::SkeletonAnimation* sk = boxAnim.get()) {
        sk->onComplete.add([self](plat::TrackEntry& e) {
            if (self) {
                self->animCompleted(e);
            }
        });
        sk->onEvent.add([self](plat::TrackEntry& e, const plat::SkeletonEvent& ev) {
            if (self) {
                self->eventTriggered(e, ev);
            }
        });
    }
    setShown(wrench, false);
}

void BoxControl::enableCollider(bool enable) {
    if (auto* col = gameObject().getComponent<plat::Collider2D>()) {
        col->setEnabled(enable);
    }
}

void BoxControl::boxClicked() {
    ++clickCounter_;
    if (clickCounter_ == 1) {
        ItemInter* b = box.get();
        if (!b) {
            return;
        }
        // Clicks are shut out while the box is in the air, so the second one can't open it before
        // it lands.
        enableCollider(false);
        plat::Handle<BoxControl> self(this);
        // Copied into the callback so the landing sound plays even if this component is gone by
        // then.
        const plat::AudioClipRef drop = boxDrop;
        engine()
            .tweens()
            .jumpLocal(b->gameObject(), {boxTargetPos, 0.0f}, JUMP_POWER, 1, JUMP_DUR)
            .setEase(plat::Ease::Linear)
            .onComplete([self, drop] {
                SoundManager::PlaySound(drop, 1.0f);
                if (self) {
                    self->enableCollider(true);
                }
            });
    } else if (clickCounter_ == 2) {
        playClip(boxAnim, OPEN, false);
    }
}

void BoxControl::animCompleted(const plat::TrackEntry& entry) {
    // The other clips end here too; only the opening one unlocks the box.
    if (entry.animationName() == OPEN) {
        if (ItemInter* b = box.get()) {
            b->enableInteraction(true);
        }
    }
}

void BoxControl::boxSwiped() {
    ++swipeCounter_;
    // One clip per swipe in order; a fourth or later swipe only raises the counter.
    if (swipeCounter_ == 1) {
        playClip(boxAnim, RUMMAGE_1, false);
    } else if (swipeCounter_ == 2) {
        playClip(boxAnim, RUMMAGE_2, false);
    } else if (swipeCounter_ == 3) {
        playClip(boxAnim, RUMMAGE_3, false);
        if (ItemInter* b = box.get()) {
            b->enableInteraction(false);
        }
        setShown(wrench, true);
        setSpriteShown(wrench, false);
    }
}

void BoxControl::eventTriggered(const plat::TrackEntry& entry, const plat::SkeletonEvent& event) {
    const std::string& clip = entry.animationName();
    // The last character tells the clips apart: animation3 to animation5 are the rummaging ones
    // and give the wrench sound on every event. The check for an empty name is needed because
    // back() on an empty string is undefined.
    const char last = clip.empty() ? '\0' : clip.back();
    if (last == '3' || last == '4' || last == '5') {
        SoundManager::PlaySound(wrenchAudioClip, 1.0f);
    } else if (event.name == "open") {
        SoundManager::PlaySound(boxOpen, 1.0f);
    }
}

void BoxControl::wrenchCollected() {
    playClip(boxAnim, WRENCH_TAKEN, false);
}

} // namespace game

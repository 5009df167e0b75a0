/*
 * Runs the chest and the raven as a chain of clips, where the end of one clip starts the next
 * step. The grinder starts the cut, the cut leads to the opening, and the opening sends the raven
 * to the chest, which frees the barrel. The clickers are shown only while a click fits the state.
 */
#include "locations/part2/laboratory/MaskControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void MaskControl::onStarted() {
    // The callbacks hold a handle, not this, and test it on each call, as they may come after the
    // component is gone.
    plat::Handle<MaskControl> self(this);
    if (plat::SkeletonAnimation* chest = chestAnim.get()) {
        chest->setAnimation(0, CHEST_IDLE, true);
        clips_.onEvery(*chest, [self](const plat::TrackEntry& e) {
            if (self) {
                self->chestAnimEnded(e);
            }
        });
    }
    if (plat::SkeletonAnimation* raven = ravenAnim.get()) {
        raven->setAnimation(0, RAVEN_IDLE, true);
        clips_.onEvery(*raven, [self](const plat::TrackEntry& e) {
            if (self) {
                self->ravenAnimEnded(e);
            }
        });
    }
    setShown(chestClicker, false);
    setShown(ravenClicker, true);
}

void MaskControl::rockMoved() {
    setShown(chestClicker, true);
}

void MaskControl::ravenClicked() {
    playClip(ravenAnim, RAVEN_CLICK, false);
    SoundManager::PlaySound(ravenSound, 1.0f);
}

void MaskControl::grindPlaced() {
    playClip(chestAnim, CHEST_GRINDER, false);
}

void MaskControl::chestAnimEnded(const plat::TrackEntry& entry) {
    // The opened idle clip matches neither name, so its repeats do not send the raven off again.
    const std::string& name = entry.animationName();
    if (name == CHEST_GRINDER) {
        playClip(chestAnim, CHEST_OPENING, false);
    } else if (name == CHEST_OPENING) {
        playClip(chestAnim, CHEST_IDLE_OPENED, true);
        moveRaven();
    }
}

void MaskControl::ravenAnimEnded(const plat::TrackEntry& entry) {
    if (entry.animationName() == RAVEN_CLICK) {
        playClip(ravenAnim, RAVEN_IDLE, true);
    }
}

void MaskControl::moveRaven() {
    plat::SkeletonAnimation* raven = ravenAnim.get();
    if (!raven) {
        return;
    }
    raven->setAnimation(0, RAVEN_FLY, true);
    // Hidden during the flight, or a click would replace the flying clip with RAVEN_CLICK.
    setShown(ravenClicker, false);
    plat::GameObject& bird = raven->gameObject();
    // Keeping z leaves the bird at its depth while x and y change.
    const float z = bird.transform().localPosition().z;
    plat::Handle<MaskControl> self(this);
    engine().tweens().jumpLocal(bird, {ravenOnChestPosition, z}, FLY_JUMP, 1, FLY_DUR).onComplete([self] {
        MaskControl* m = self.get();
        if (!m) {
            return;
        }
        SoundManager::PlaySound(m->ravenSound, 1.0f);
        if (ItemInter* b = m->barrel.get()) {
            b->enableInteraction(true);
        }
        setShown(m->ravenClicker, true);
        playClip(m->ravenAnim, RAVEN_IDLE, true);
    });
}

} // namespace game

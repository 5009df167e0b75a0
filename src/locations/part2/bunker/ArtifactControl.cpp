/*
 * Drives two chains of clicks and animations, one for the projector and one for the wall safe.
 * Methods bound in the scene start a clip and switch off the click target just used; when the clip
 * ends, clips_ reports it to projAnimEnded or safeAnimEnded, which starts the resting clip and
 * switches on whatever may be clicked next. onStarted has to run first, because it hides the
 * targets, hooks up the clip reports and arms the lock. The chains share no state in code: they
 * meet only through the player, who reads the code off the projector and enters it in the lock.
 */
#include "locations/part2/bunker/ArtifactControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part2/bunker/SafeBunker.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

// A handle that is not set is skipped, so callers need not test their click targets first.
void ArtifactControl::show(const plat::Handle<ClickCatcher>& c, bool on) {
    if (c) {
        c->gameObject().setActive(on);
    }
}

void ArtifactControl::onStarted() {
    audioSource_ = &gameObject().addComponent<plat::AudioSource>();
    audioSource_->setPlayOnStart(false);
    // The item stays inactive until SAFE_OPENING has ended. Its renderer is never switched back on
    // here, so activating it later makes it collectable without drawing a second artifact.
    if (ItemDefClick* a = artifact.get()) {
        a->gameObject().setActive(false);
        if (auto* sr = a->gameObject().getComponent<plat::SpriteRenderer>()) {
            sr->setEnabled(false); // the safe's animation shows the artifact
        }
    }
    plat::Handle<ArtifactControl> self(this);
    if (ItemDefDrag_2* h = hammer.get()) {
        // The flag is read when the condition is evaluated, not now, so the answer turns true once
        // stairsSwiped has run.
        h->additionalConditionForPlacing.add([self] { return self && self->isStairsDown_; });
    }
    show(projectorClicker, false);
    if (plat::GameObject* shown = projectorShow.get()) {
        shown->setActive(false);
    }
    if (plat::SkeletonAnimation* p = projAnim.get()) {
        clips_.onEvery(*p, [this](const plat::TrackEntry& e) { projAnimEnded(e); });
        p->setAnimation(0, PROJ_IDLE, true);
    }
    if (plat::SkeletonAnimation* s = safeAnim.get()) {
        clips_.onEvery(*s, [this](const plat::TrackEntry& e) { safeAnimEnded(e); });
        // The sound follows an event inside the clip rather than the placing of the hammer, so it
        // stays on the blow even though that clip runs at HAMMER_TIME_SCALE.
        s->onEvent.add([self](plat::TrackEntry&, const plat::SkeletonEvent& ev) {
            if (self && ev.name == HAMMER_HIT_EVENT) {
                SoundManager::PlaySound(self->hummerHitSound, 1.0f);
            }
        });
        s->setAnimation(0, SAFE_WALL_IDLE, true);
    }
    show(safeClicker, false);
    show(safePopOutClicker, false);
    if (SafeBunker* lock = safe.get()) {
        // The code is handed to the lock here, so it must be filled in before this component
        // starts.
        lock->setUp(code, 9);
        lock->gameObject().setActive(false);
        lock->OnSafeUnlocked.addListener([self] {
            if (self) {
                self->onSafeUnlocked();
            }
        });
    }
}

void ArtifactControl::projWheelPlaced() {
    show(projectorClicker, true);
    if (plat::SkeletonAnimation* p = projAnim.get()) {
        p->setAnimation(0, PROJ_WAIT_CLICK, true);
    }
}

void ArtifactControl::projClicked() {
    // Off while the show runs, so a second click cannot restart it; projAnimEnded switches it on
    // again, which lets the player replay the show.
    show(projectorClicker, false);
    if (plat::SkeletonAnimation* p = projAnim.get()) {
        p->setAnimation(0, PROJ_PLAYING, true);
    }
    if (plat::GameObject* shown = projectorShow.get()) {
        shown->setActive(true);
    }
    // Played through the component's own source so that projAnimEnded can stop it together with
    // the picture.
    SoundManager::shared().PlaySound(audioSource_.get(), projectorSound, false, 0.0f);
}

void ArtifactControl::projAnimEnded(const plat::TrackEntry& e) {
    // Clips other than the show are reported here too, and must not stop the sound or restart the
    // waiting clip.
    if (e.animationName() != PROJ_PLAYING) {
        return;
    }
    show(projectorClicker, true);
    if (plat::GameObject* shown = projectorShow.get()) {
        shown->setActive(false);
    }
    if (plat::SkeletonAnimation* p = projAnim.get()) {
        p->setAnimation(0, PROJ_WAIT_CLICK, true);
    }
    if (plat::AudioSource* a = audioSource_.get()) {
        a->stop();
    }
}

void ArtifactControl::stairsSwiped() {
    // Set at the swipe, before the rotation of STAIRS_DURATION is over, so the hammer's condition
    // already holds while the stairs are still falling.
    isStairsDown_ = true;
    if (plat::GameObject* s = stairs.get()) {
        engine()
            .tweens()
            .rotate(*s, {0.0f, 0.0f, stairsDestRotation}, STAIRS_DURATION)
            .setEase(plat::Ease::InSine);
    }
    SoundManager::PlaySound(stairFallSound, 1.0f);
}

void ArtifactControl::hummerPlaced() {
    if (plat::SkeletonAnimation* s = safeAnim.get()) {
        // The scale acts on the whole skeleton, so at 2.0 a one-second clip takes half a second.
        // safeAnimEnded puts it back to 1, or the later safe clips would run fast too.
        s->setTimeScale(HAMMER_TIME_SCALE);
        s->setAnimation(0, SAFE_HUMMER_HIT, false);
    }
}

// Moves the safe on by the name of the clip that ended: the hit leads to the pop-out click, the
// pop-out to the lock click, the opening to the collectable artifact. The looping idle clips match
// no branch and simply go on.
void ArtifactControl::safeAnimEnded(const plat::TrackEntry& e) {
    plat::SkeletonAnimation* s = safeAnim.get();
    if (!s) {
        return;
    }
    const std::string& name = e.animationName();
    if (name == SAFE_HUMMER_HIT) {
        s->setTimeScale(1.0f);
        s->setAnimation(0, SAFE_AFTER_HUMMER_HIT_IDLE, true);
        show(safePopOutClicker, true);
    } else if (name == SAFE_POP_OUT) {
        s->setAnimation(0, SAFE_CLOSED_IDLE, true);
        show(safeClicker, true);
    } else if (name == SAFE_OPENING) {
        s->setAnimation(0, SAFE_OPENED_WITH_ARTIFACT, true);
        if (ItemDefClick* a = artifact.get()) {
            a->gameObject().setActive(true);
        }
    }
}

void ArtifactControl::safeClickedToPopOut() {
    if (plat::SkeletonAnimation* s = safeAnim.get()) {
        s->setAnimation(0, SAFE_POP_OUT, false);
    }
    show(safePopOutClicker, false);
}

void ArtifactControl::safeAnimClicked() {
    // Stays off while the lock is up. safeClosed brings it back if the player leaves without
    // solving the lock.
    show(safeClicker, false);
    if (SafeBunker* lock = safe.get()) {
        lock->show(nullptr);
    }
}

void ArtifactControl::safeClosed() {
    SafeBunker* lock = safe.get();
    if (!lock) {
        return;
    }
    plat::Handle<ArtifactControl> self(this);
    // The target returns in the callback given to hide, not at once, so the wall safe does not
    // take clicks as soon as closing begins.
    lock->hide(0.0f, [self] {
        if (self) {
            show(self->safeClicker, true);
        }
    });
}

void ArtifactControl::onSafeUnlocked() {
    plat::Handle<ArtifactControl> self(this);
    if (SafeBunker* lock = safe.get()) {
        // The component may be gone by the time the callback runs, so the handle is resolved there
        // and its members are reached through it.
        lock->hide(UNLOCKED_HIDE_DELAY, [self] {
            ArtifactControl* c = self.get();
            if (!c) {
                return;
            }
            if (c->safeAnim) {
                c->safeAnim->setAnimation(0, SAFE_OPENING, false);
            }
            SoundManager::PlaySound(c->safeOpenedSound, 1.0f);
        });
    }
    show(safeClicker, false);
    show(safePopOutClicker, false);
}

void ArtifactControl::artifactCollected() {
    if (plat::SkeletonAnimation* s = safeAnim.get()) {
        // Replaces the looping clip that pictures the artifact, which would otherwise still show
        // it after it was taken.
        s->setAnimation(0, SAFE_OPENED, false);
    }
}

} // namespace game

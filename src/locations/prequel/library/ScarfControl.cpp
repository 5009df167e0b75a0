/*
 * Drives the woman's clips and the cutting of the flap. Touches and the thread ball start one-shot
 * clips on track 0, and animCompleted picks what follows when one ends, so the scarf appears only
 * through a finished knitting clip. The knife runs apart from the clips, on a tween whose end
 * swaps it for the opened flap.
 */
#include "locations/prequel/library/ScarfControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ScarfControl::onStarted() {
    audio_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::SkeletonAnimation* w = womenAnim.get()) {
        w->setAnimation(0, IDLE, true);
        clips_.onEvery(*w, [this](const plat::TrackEntry& e) { animCompleted(e); });
    }
    if (ItemDefClick* s = scarf.get()) {
        s->gameObject().setActive(false);
    }
    if (plat::GameObject* f = openedFlap.get()) {
        f->setActive(false);
    }
}

void ScarfControl::enableWoman(bool enable) {
    if (plat::SkeletonAnimation* w = womenAnim.get()) {
        if (plat::Collider2D* c = w->gameObject().getComponent<plat::Collider2D>()) {
            c->setEnabled(enable);
        }
    }
}

void ScarfControl::womenTouched() {
    SoundManager::shared().PlaySound(audio_.get(), womenSound, false, 0.0f);
    if (plat::SkeletonAnimation* w = womenAnim.get()) {
        w->setAnimation(0, CLICK, false);
    }
}

void ScarfControl::threadBallPlaced() {
    // Her collider stays off until the knitting clip ends: a touch clip on the same track would
    // replace it, and the scarf would not come out.
    enableWoman(false);
    if (plat::SkeletonAnimation* w = womenAnim.get()) {
        w->setAnimation(0, SCARFING, false);
    }
}

void ScarfControl::animCompleted(const plat::TrackEntry& entry) {
    plat::SkeletonAnimation* w = womenAnim.get();
    if (!w) {
        return;
    }
    // The idle clip matches neither branch, so its own completions change nothing.
    if (entry.animationName() == SCARFING) {
        enableWoman(true);
        w->setAnimation(0, IDLE, true);
        if (ItemDefClick* s = scarf.get()) {
            s->gameObject().setActive(true);
        }
    } else if (entry.animationName() == CLICK) {
        w->setAnimation(0, IDLE, true);
    }
}

void ScarfControl::knifePlaced() {
    plat::GameObject* k = knife.get();
    if (!k) {
        return;
    }
    // The knife moves for as long as its drop sound lasts, or one second if it has no drag item or
    // no sound.
    float duration = 1.0f;
    if (ItemDefDrag_2* item = k->getComponent<ItemDefDrag_2>(); item && item->dropSound) {
        duration = item->dropSound->duration();
    }
    k->transform().setLocalPosition(glm::vec3(knifeStartPos, 0.0f));
    plat::Handle<ScarfControl> self(this);
    engine()
        .tweens()
        .moveLocal(*k, glm::vec3(knifeEndPos, 0.0f), duration)
        .setEase(plat::Ease::InCubic)
        .onComplete([self] {
            // The component may be gone when the tween ends, so the callback holds a handle and
            // tests it.
            if (!self) {
                return;
            }
            if (plat::GameObject* f = self->openedFlap.get()) {
                f->setActive(true);
            }
            if (plat::GameObject* kk = self->knife.get()) {
                kk->setActive(false);
            }
        });
}

} // namespace game

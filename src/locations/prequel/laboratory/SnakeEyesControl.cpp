/*
 * Keeps a pair of eyes blinking until the second double tap. The first only swaps the sprite; the
 * second stops the blinking, hides the eyes, plays a sound and starts the snake's appearance,
 * whose completion brings the idle loop and the snake item. The counter and blinking_ carry the
 * state between doubleClicked and the blink routine.
 */
#include "locations/prequel/laboratory/SnakeEyesControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefDoubleClicked.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void SnakeEyesControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (ItemDefDoubleClicked* eyes = eyesClicker.get()) {
        sr_ = eyes->gameObject().getComponent<plat::SpriteRenderer>();
    }
    if (plat::SpriteRenderer* sr = sr_.get()) {
        sr->setSprite(eyes_1);
    }
    if (plat::SkeletonAnimation* a = snakeAnim.get()) {
        a->gameObject().setActive(false);
    }
    if (ItemInter* s = snake.get()) {
        s->gameObject().setActive(false);
    }
    startRoutine(blink());
}

void SnakeEyesControl::eyesOn(bool on) {
    if (plat::SpriteRenderer* sr = sr_.get()) {
        sr->setEnabled(on);
    }
}

plat::Routine SnakeEyesControl::blink() {
    while (blinking_) {
        co_await plat::WaitForSeconds{4.0f};
        // off, on, off, on: a blink of two winks.
        for (int step = 0; step < 4 && blinking_; ++step) {
            // No wait before step 0, so the eyes go off at 4.0 s, on at 4.1, off at 4.2 and on at
            // 4.3; the next 4 s wait starts there.
            if (step > 0) {
                co_await plat::WaitForSeconds{0.1f};
            }
            // A double tap may have cleared blinking_ during the wait, so it is tested again
            // before the sprite is touched.
            if (blinking_) {
                eyesOn(step % 2 == 1);
            }
        }
    }
}

void SnakeEyesControl::doubleClicked() {
    ++i;
    if (i == 1) {
        if (plat::SpriteRenderer* sr = sr_.get()) {
            sr->setSprite(eyes_2);
        }
        return;
    }
    // The third and later double taps do nothing, so the completion handler below is added just
    // once.
    if (i != 2) {
        return;
    }
    blinking_ = false;
    if (ItemDefDoubleClicked* eyes = eyesClicker.get()) {
        eyes->gameObject().setActive(false);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), booSound, false, 0.0f);
    plat::SkeletonAnimation* a = snakeAnim.get();
    if (!a) {
        return;
    }
    a->gameObject().setActive(true);
    plat::Handle<SnakeEyesControl> self(this);
    a->setAnimation(0, APPEAR, false);
    a->onComplete.add([self](plat::TrackEntry& e) {
        SnakeEyesControl* c = self.get();
        // The looping idle completes too, on each pass; without the name test it would be
        // restarted every time.
        if (!c || e.animationName() != APPEAR) {
            return;
        }
        if (plat::SkeletonAnimation* anim = c->snakeAnim.get()) {
            anim->setAnimation(0, IDLE, true);
        }
        if (ItemInter* s = c->snake.get()) {
            s->gameObject().setActive(true);
        }
    });
}

} // namespace game

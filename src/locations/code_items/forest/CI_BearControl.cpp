/*
 * Brings bears out one at a time in an endless round. The routine shows a bear and waits on
 * isAnimating; showBear raises that flag, and the chain of clip endings (appear, idle, disappear)
 * lowers it again. A click only swaps in another clip, whose ending leads into the same way out.
 */
#include "locations/code_items/forest/CI_BearControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemClickPlayAnim.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void CI_BearControl::onStarted() {
    audio_ = gameObject().getComponent<plat::AudioSource>();
    for (auto& b : bears) {
        if (plat::SkeletonAnimation* s = b.get()) {
            s->gameObject().setActive(false);
        }
    }
    startRoutine(appearing());
}

plat::Routine CI_BearControl::appearing() {
    co_await plat::WaitForSeconds{INTERVAL};
    while (!bears.empty()) {
        // Pausing is checked only here, so a bear already out finishes its clips.
        co_await plat::WaitWhile{[this] { return isPaused; }};
        showBear(index);
        if (index == 2) {
            if (ItemClickPlayAnim* bird = birdForest.get()) {
                bird->clicked();
            }
        }
        if (plat::AudioSource* a = audio_.get()) {
            SoundManager::shared().PlaySound(a, bearSound, false, 0.0f);
        }
        // An empty handle leaves isAnimating false, so the round simply goes on to the next bear.
        co_await plat::WaitWhile{[this] { return isAnimating; }};
        co_await plat::WaitForSeconds{INTERVAL};
        // With three bears the order is 0, 1, 2, 0.
        index = (index + 1) % static_cast<int>(bears.size());
    }
}

void CI_BearControl::showBear(int i) {
    plat::SkeletonAnimation* s = bears[static_cast<std::size_t>(i)].get();
    if (!s) {
        return;
    }
    s->gameObject().setActive(true);
    if (auto* c = s->gameObject().getComponent<ClickCatcher>()) {
        c->enableInteraction(true);
    }
    isAnimating = true;
    s->setAnimation(0, APPEAR, false);
    clips_.clear(); // only the bear out now
    clips_.onEvery(*s, [this, i](const plat::TrackEntry& e) { bearAnimEnded(i, e); });
}

void CI_BearControl::bearAnimEnded(int i, const plat::TrackEntry& e) {
    plat::SkeletonAnimation* s = bears[static_cast<std::size_t>(i)].get();
    if (!s) {
        return;
    }
    const std::string& name = e.animationName();
    if (name == APPEAR) {
        // No click is needed to move on: the end of idle sends the bear away.
        s->setAnimation(0, IDLE, false);
    } else if (name == IDLE || name == CLICK) {
        s->setAnimation(0, DISAPPEAR, false);
    } else if (name == DISAPPEAR) {
        s->gameObject().setActive(false);
        clips_.clear();
        isAnimating = false;
    }
}

// The catcher goes off so that one bear takes one click per outing; showBear turns it on again.
void CI_BearControl::clicked(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= bears.size()) {
        return;
    }
    if (plat::SkeletonAnimation* s = bears[static_cast<std::size_t>(i)].get()) {
        s->setAnimation(0, CLICK, false);
        if (auto* c = s->gameObject().getComponent<ClickCatcher>()) {
            c->enableInteraction(false);
        }
    }
}

} // namespace game

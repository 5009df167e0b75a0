/*
 * Runs the teacher's animation as a small state machine, driven by clicks, by the glasses being
 * given and by clip ends. The isGlassesPut flag decides what a click does.
 */
#include "locations/code_items/school/CI_SchoolControl.h"

#include "core/sound/SoundManager.h"

namespace game {

ClickCatcher* CI_SchoolControl::catcher() const {
    plat::SkeletonAnimation* sk = teacherAnim.get();
    return sk ? sk->gameObject().getComponent<ClickCatcher>() : nullptr;
}

void CI_SchoolControl::onStarted() {
    plat::SkeletonAnimation* sk = teacherAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, IDLE, true);
    clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { onComplete(e); });
}

// Looping idle clips end here too, but match neither branch and simply go on.
void CI_SchoolControl::onComplete(const plat::TrackEntry& entry) {
    plat::SkeletonAnimation* sk = teacherAnim.get();
    if (!sk) {
        return;
    }
    if (entry.animationName() == CLICK) {
        sk->setAnimation(0, IDLE, true);
    } else if (entry.animationName() == GLASS_PUT) {
        // Once: the glasses stay on.
        if (ClickCatcher* c = catcher()) {
            c->enableInteraction(true);
        }
        sk->setAnimation(0, GLASS_IDLE, true);
    }
}

// Without glasses she plays the click clip and speaks; with them the click only activates the code
// item.
void CI_SchoolControl::teacherClicked() {
    if (isGlassesPut) {
        if (plat::GameObject* paper = codeItemPaper.get()) {
            paper->setActive(true);
        }
        return;
    }
    if (auto* sk = teacherAnim.get()) {
        sk->setAnimation(0, CLICK, false);
    }
    SoundManager::PlaySound(womenVoice, 1.0f);
}

void CI_SchoolControl::glassesPut() {
    isGlassesPut = true;
    // Clicks are off while she puts the glasses on, because the flag is already set; the end of
    // GLASS_PUT turns them on again.
    if (ClickCatcher* c = catcher()) {
        c->enableInteraction(false);
    }
    if (auto* sk = teacherAnim.get()) {
        sk->setAnimation(0, GLASS_PUT, false);
    }
}

} // namespace game

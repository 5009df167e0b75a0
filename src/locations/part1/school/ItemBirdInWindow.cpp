/*
 * Moves a bird between idling, protesting and flying away, and frees the nest when the swipe
 * matches. The reaction set in Initialize chains the clips: the protest goes back to the idle
 * loop, the flight hides the bird.
 */
#include "locations/part1/school/ItemBirdInWindow.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/school/LocSchool.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemBirdInWindow::play(const char* name, bool loop) {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, name, loop);
    }
}

void ItemBirdInWindow::Initialize(Location* loc) {
    ItemDefSwipe::Initialize(loc);
    audioSource = gameObject().getComponent<plat::AudioSource>();
    skAnim = gameObject().getComponent<plat::SkeletonAnimation>();
    if (auto* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) {
            if (e.animationName() == WRONG) {
                play(IDLE, true);
            } else if (e.animationName() == FLY) {
                gameObject().setActive(false);
            }
        });
    }
    play(IDLE, true);
}

void ItemBirdInWindow::clicked() {
    play(WRONG, false);
    if (SchoolSounds* s = schoolSoundsOf(location())) {
        SoundManager::shared().PlaySound(audioSource.get(), s->birdClick, false, 0.0f);
    }
}

// A wrong direction stops here and never reaches the base class.
void ItemBirdInWindow::swiped(SwipeDirection dir) {
    if (dir != swipeDirection) {
        play(WRONG, false);
        return;
    }
    ItemDefSwipe::swiped(dir);
}

// Interaction ends with the flight, so no later click can replace FLY, whose reaction is what
// hides the bird.
void ItemBirdInWindow::actionFinished() {
    ItemDefSwipe::actionFinished();
    if (ItemInter* n = nest.get()) {
        n->enableInteraction(true);
    }
    play(FLY, false);
    enableInteraction(false);
}

} // namespace game

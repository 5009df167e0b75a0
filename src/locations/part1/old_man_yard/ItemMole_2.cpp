/*
 * Steps one mole through its round, mostly by the ends of its clips: popUp waits and plays SHOW,
 * then animEnded goes on to HIDE, EMPTY and hasHiddenCallback. A click on the way asks
 * hitCallback, and the answer leads either to DIZZY and back down, or to knockOut, which keeps the
 * mole up until a click invokes collectHit. The state decides what a click or a clip's end does.
 */
#include "locations/part1/old_man_yard/ItemMole_2.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemMole_2::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    state = State::empty;
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animEnded(e); });
    }
}

void ItemMole_2::play(const char* clip, bool loop) {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, clip, loop);
    }
}

void ItemMole_2::calmDown() {
    play(EMPTY, false);
}

void ItemMole_2::popUp() {
    state = State::empty;
    // A move to where it already is serves as the timer of its wait in the hole.
    plat::Handle<ItemMole_2> self(this);
    engine()
        .tweens()
        .moveLocal(gameObject(), transform().localPosition(), downPosDuration)
        .onComplete([self] {
            if (ItemMole_2* m = self.get()) {
                m->enableInteraction(true);
                m->state = State::isClickable;
                m->play(SHOW, false);
            }
        });
}

void ItemMole_2::animEnded(const plat::TrackEntry& entry) {
    if (state == State::ko) {
        return;
    }
    const std::string& name = entry.animationName();
    if (name == SHOW && state == State::isClickable) {
        play(HIDE, false); // still clickable on its way down
    } else if (name == HIDE && (state == State::empty || state == State::isClickable)) {
        // Reached as isClickable when nobody hit the mole and as empty after a stun; both report,
        // so the lawn can send up the next one.
        state = State::empty;
        play(EMPTY, false);
        hasHiddenCallback.invoke();
    } else if (name == DIZZY) {
        // Empty, not isClickable, so a stunned mole cannot be hit again on its way down.
        state = State::empty;
        play(HIDE, false);
    }
}

void ItemMole_2::clicked() {
    ItemDefClick::clicked();
    if (state == State::isClickable) {
        const bool last = hitCallback ? hitCallback() : false;
        if (last) {
            // hitCallback has just run stopAllTheActions on this mole, so knockOut has to come
            // after it to turn touches back on and replace the EMPTY clip.
            knockOut();
        } else {
            state = State::dizzy;
            play(DIZZY, false);
        }
    } else if (state == State::ko) {
        collectHit.invoke();
        play(EMPTY, false);
    }
}

void ItemMole_2::knockOut() {
    enableInteraction(true);
    state = State::ko;
    play(KO, true);
}

void ItemMole_2::stopAllTheActions() {
    stopAllRoutines();
    // Ends the wait begun by popUp, which would otherwise make the mole clickable and play SHOW
    // after the game is over.
    engine().tweens().killTweensOf(gameObject());
    play(EMPTY, false);
    enableInteraction(false);
    clips_.clear();
}

} // namespace game

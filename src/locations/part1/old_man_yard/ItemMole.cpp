/*
 * Runs the mole as a state machine shared by a routine, the clip endings and the clicks. From
 * empty it waits for popUp, then moves up, down and back to empty, where hasHiddenCallback reports
 * that it is gone. A click may send it to dizzy or to ko; ko ends the routine, and the next click
 * collects the mole.
 */
#include "locations/part1/old_man_yard/ItemMole.h"

namespace game {

void ItemMole::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    state = State::empty;
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animEnded(e); });
    }
    startRoutine(delayer());
}

void ItemMole::play(const char* clip, bool loop) {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, clip, loop);
    }
}

void ItemMole::popUp() {
    enableInteraction(true);
    state = State::moving_up;
    play(SHOW, false);
}

void ItemMole::popDown() {
    state = State::moving_down;
    play(HIDE, false);
}

// Only the clip changes here; the state is left as it was.
void ItemMole::calmDown() {
    play(EMPTY, false);
}

void ItemMole::knockOut() {
    enableInteraction(true);
    state = State::ko;
    play(KO, true);
}

// Stops the routine and drops the clip reactions as well, so no clip that ends later can change
// the state or start another clip.
void ItemMole::stopAllTheActions() {
    stopAllRoutines();
    play(EMPTY, false);
    enableInteraction(false);
    clips_.clear();
}

void ItemMole::animEnded(const plat::TrackEntry& entry) {
    // Once knocked out, the mole ignores clip endings, so a late one can't pull it out of ko.
    if (state == State::ko) {
        return;
    }
    const std::string& name = entry.animationName();
    // A mole hit on its way up is already dizzy, and the end of its show clip must not turn that
    // back into up.
    if (name == SHOW && state != State::dizzy) {
        state = State::up;
    } else if (name == HIDE) {
        state = State::down;
    } else if (name == DIZZY) {
        play(HIDE, false);
        state = State::moving_down;
    }
}

void ItemMole::clicked() {
    ItemDefClick::clicked();
    if (state == State::moving_up || state == State::moving_down || state == State::up) {
        // The callback decides the hit: true knocks the mole out, while false or no callback only
        // makes it dizzy, and it then hides by itself.
        if (hitCallback && hitCallback()) {
            knockOut();
        } else {
            state = State::dizzy;
            play(DIZZY, false);
        }
    } else if (state == State::ko) {
        collectHit.invoke();
        enableInteraction(false);
        play(EMPTY, true);
    }
}

plat::Routine ItemMole::delayer() {
    while (state != State::ko) {
        switch (state) {
        case State::empty:
            // Nothing in this routine leaves empty; the wait ends when popUp or another call
            // changes the state.
            co_await plat::WaitWhile{[this] { return state == State::empty; }};
            co_await plat::NextFrame{};
            co_await plat::WaitForSeconds{0.1f};
            break;
        case State::moving_up:
        case State::moving_down:
        case State::dizzy: {
            // The state is copied so that the wait ends at any change from it, whether a clip or a
            // click caused it.
            const State s = state;
            co_await plat::WaitWhile{[this, s] { return state == s; }};
            break;
        }
        case State::up:
            co_await plat::NextFrame{};
            // A click during the frame just waited may have changed the state, so it is checked
            // again before the mole is sent down.
            if (state == State::up) {
                popDown();
            }
            break;
        case State::down:
            co_await plat::WaitForSeconds{downPosDuration};
            state = State::empty;
            hasHiddenCallback.invoke();
            break;
        case State::ko:
            break;
        }
    }
}

} // namespace game

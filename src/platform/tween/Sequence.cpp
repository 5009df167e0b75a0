/*
 * Keeps tweens and callbacks in a list sorted by start time and plays it by moving a playhead.
 * While it is built, the public methods check their input, then edit the list and stretch the
 * duration. While it plays, Tween::goTo calls applyPosition with a position inside the pass,
 * moveTo covers the stretch from the old playhead to the new one, and children get goTo in their
 * own local time. A callback may stop the sequence, so stopped() is asked after each step.
 */
#include "platform/tween/Sequence.h"

#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace plat {

bool Sequence::editable() const {
    if (isStarted() || isFinished()) {
        Log::warn("TWEEN", "a sequence that started takes no more entries");
        return false;
    }
    return true;
}

bool Sequence::accepts(const std::shared_ptr<Tween>& tween) const {
    if (!editable()) {
        return false;
    }
    if (!tween) {
        Log::warn("TWEEN", "no tween to put in the sequence");
        return false;
    }
    const char* why = nullptr;
    if (tween.get() == this) {
        why = "a sequence cannot hold itself";
    } else if (tween->isNested()) {
        why = "the tween is already in a sequence";
    } else if (tween->isStarted() || tween->isFinished() || tween->time_ > 0.0) {
        // A time_ above 0 on a tween that has not started means that part of its delay has already
        // run.
        why = "the tween already started";
    } else if (tween->loops() < 0) {
        // Its span is infinite, which would make the duration infinite and leave no end to append
        // at.
        why = "the tween loops forever";
    } else if (tween->speedBased()) {
        // Its real duration is worked out only when it starts, but put needs the span now.
        why = "the tween is speed-based";
    }
    if (why) {
        Log::warn("TWEEN", "tween not put in the sequence: {}", why);
        return false;
    }
    return true;
}

void Sequence::put(double at, const std::shared_ptr<Tween>& tween) {
    tween->parent_ = this;
    if (tween->manager_) {
        tween->manager_->left();
    }
    // upper_bound places the entry after those with the same start, which keeps the order in which
    // they were added.
    auto it = std::upper_bound(entries_.begin(), entries_.end(), at,
                               [](double t, const Entry& e) { return t < e.start; });
    entries_.insert(it, Entry{at, tween, {}});
    lastStart_ = at;
    // A tween that ends inside the present duration does not shorten it: with duration 3, a span
    // of 1 put at 1 leaves 3.
    setDurationInternal(std::max(duration_, at + tween->span()));
}

void Sequence::shift(double by) {
    for (Entry& e : entries_) {
        e.start += by;
    }
    setDurationInternal(duration_ + by);
}

bool Sequence::append(const std::shared_ptr<Tween>& tween) {
    if (!accepts(tween)) {
        return false;
    }
    put(duration_, tween);
    return true;
}

bool Sequence::join(const std::shared_ptr<Tween>& tween) {
    if (!accepts(tween)) {
        return false;
    }
    put(lastStart_, tween);
    return true;
}

bool Sequence::insert(float atTime, const std::shared_ptr<Tween>& tween) {
    if (!std::isfinite(atTime) || atTime < 0.0f) {
        Log::warn("TWEEN", "sequence insert time {} turned away", atTime);
        return false;
    }
    if (!accepts(tween)) {
        return false;
    }
    put(atTime, tween);
    return true;
}

bool Sequence::prepend(const std::shared_ptr<Tween>& tween) {
    if (!accepts(tween)) {
        return false;
    }
    // The shift must come first, or the new tween would be moved along with the others. With a
    // span of 2, an entry at 0 moves to 2 and the new one takes 0.
    shift(tween->span());
    put(0.0, tween);
    return true;
}

bool Sequence::appendInterval(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::warn("TWEEN", "sequence interval {} turned away", seconds);
        return false;
    }
    if (!editable()) {
        return false;
    }
    // An interval is no entry, only extra duration. After a duration of 2 and an interval of 0.5,
    // the next append starts at 2.5.
    setDurationInternal(duration_ + seconds);
    return true;
}

bool Sequence::prependInterval(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::warn("TWEEN", "sequence interval {} turned away", seconds);
        return false;
    }
    if (!editable()) {
        return false;
    }
    shift(seconds);
    return true;
}

bool Sequence::appendCallback(Callback fn) {
    return insertCallback(static_cast<float>(duration_), std::move(fn));
}

bool Sequence::insertCallback(float atTime, Callback fn) {
    if (!std::isfinite(atTime) || atTime < 0.0f) {
        Log::warn("TWEEN", "sequence callback time {} turned away", atTime);
        return false;
    }
    // An empty function is refused here because moveTo calls callbacks without checking them.
    if (!editable() || !fn) {
        return false;
    }
    auto it = std::upper_bound(entries_.begin(), entries_.end(), static_cast<double>(atTime),
                               [](double t, const Entry& e) { return t < e.start; });
    entries_.insert(it, Entry{atTime, nullptr, std::move(fn)});
    setDurationInternal(std::max(duration_, static_cast<double>(atTime)));
    return true;
}

// Moves the playhead to the position, first closing the old pass when the loop has changed. With
// Restart and length 2, going from 1.8 in pass 0 to 0.3 in pass 1 plays 1.8 to 2, rewinds 2 to 0
// without callbacks, then plays on to 0.3.
void Sequence::applyPosition(double position, float, int loop) {
    const double length = duration_;
    const double target = playsBackwards(loop) ? length - position : position;
    if (loop != pass_) {
        // Finish the pass we were in, then rewind unless going back and forth.
        const double passEnd = playsBackwards(pass_) ? 0.0 : length;
        moveTo(playhead_, passEnd, true);
        if (stopped()) {
            return;
        }
        if (loopType() == LoopType::Yoyo) {
            playhead_ = passEnd;
        } else {
            // Rewinding takes the children back to their starts. Callbacks stay silent, since this
            // stretch is not played; the playhead of -1 then lets those at 0 run again in the new
            // pass.
            moveTo(length, 0.0, false);
            playhead_ = -1.0;
        }
        pass_ = loop;
    }
    moveTo(playhead_, target, true);
    playhead_ = target;
}

void Sequence::moveTo(double from, double to, bool callbacks) {
    // Entries are fixed once the sequence runs, so indices stay valid across callbacks.
    if (to >= from) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (!e.tween) {
                // The start is left out and the end included, so touching moves run a callback
                // once: one at 1 fires in 0.5 to 1 and not in 1 to 1.5. The backward branch
                // mirrors this.
                if (callbacks && e.start > from && e.start <= to) {
                    e.callback();
                }
            } else {
                const double length = e.tween->span();
                // Any overlap counts, so a tween that ends between two frames still gets its final
                // position. One at 1 with span 0.5 is sent to 0.5 by a move from 1.4 to 2.
                if (e.start <= to && e.start + length >= from) {
                    e.tween->goTo(std::min(to - e.start, length));
                }
            }
            if (stopped()) {
                return;
            }
        }
    } else {
        // Runs from last to first, so where tweens overlap on the same value, the earliest one is
        // applied last and its state remains.
        for (std::size_t i = entries_.size(); i-- > 0;) {
            const Entry& e = entries_[i];
            if (!e.tween) {
                if (callbacks && e.start >= to && e.start < from) {
                    e.callback();
                }
            } else if (e.start <= from && e.start + e.tween->span() >= to) {
                // A move that lands before the tween's start sends it to 0, its own beginning,
                // never to a negative time.
                e.tween->goTo(std::max(to - e.start, 0.0));
            }
            if (stopped()) {
                return;
            }
        }
    }
}

} // namespace plat

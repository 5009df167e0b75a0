/*
 * Passes building calls on to a Sequence held by weak pointer and returns itself, so calls can be
 * chained. Each call locks the sequence only while it runs, and does nothing if that fails. The
 * bool results are dropped, so a refused entry does not break the chain and the caller is not
 * told.
 */
#include "platform/tween/SequenceRef.h"

#include "platform/tween/Sequence.h"

namespace plat {

// Bases are initialised before members, so the base gets its copy before seq is moved from.
SequenceRef::SequenceRef(std::weak_ptr<Sequence> seq)
    : TweenRef(std::weak_ptr<Tween>(seq)), seq_(std::move(seq)) {}

std::shared_ptr<Sequence> SequenceRef::sequence() const {
    // Both tests must pass; lock() gives null once the last owner has let go.
    return live() ? seq_.lock() : nullptr;
}

SequenceRef& SequenceRef::append(const TweenRef& tween) {
    if (auto s = sequence()) {
        // If the handle locks to null, Sequence::accepts logs that and refuses it.
        s->append(tween.lock());
    }
    return *this;
}

SequenceRef& SequenceRef::join(const TweenRef& tween) {
    if (auto s = sequence()) {
        s->join(tween.lock());
    }
    return *this;
}

SequenceRef& SequenceRef::insert(float atTime, const TweenRef& tween) {
    if (auto s = sequence()) {
        s->insert(atTime, tween.lock());
    }
    return *this;
}

SequenceRef& SequenceRef::prepend(const TweenRef& tween) {
    if (auto s = sequence()) {
        s->prepend(tween.lock());
    }
    return *this;
}

SequenceRef& SequenceRef::appendInterval(float seconds) {
    if (auto s = sequence()) {
        s->appendInterval(seconds);
    }
    return *this;
}

SequenceRef& SequenceRef::prependInterval(float seconds) {
    if (auto s = sequence()) {
        s->prependInterval(seconds);
    }
    return *this;
}

SequenceRef& SequenceRef::appendCallback(std::function<void()> fn) {
    if (auto s = sequence()) {
        s->appendCallback(std::move(fn));
    }
    return *this;
}

SequenceRef& SequenceRef::insertCallback(float atTime, std::function<void()> fn) {
    if (auto s = sequence()) {
        s->insertCallback(atTime, std::move(fn));
    }
    return *this;
}

} // namespace plat

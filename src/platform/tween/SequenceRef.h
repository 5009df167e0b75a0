#pragma once

#include "platform/tween/TweenRef.h"

#include <functional>

namespace plat {

class Sequence;

// Builds a sequence. A tween put in one is driven by the sequence from then on: its own handle
// stays valid for callbacks and reads, but kill it through the sequence.
class SequenceRef : public TweenRef {
public:
    SequenceRef() = default;
    explicit SequenceRef(std::weak_ptr<Sequence> seq);

    SequenceRef& append(const TweenRef& tween);
    SequenceRef& join(const TweenRef& tween); // in parallel with the last one added
    SequenceRef& insert(float atTime, const TweenRef& tween);
    SequenceRef& prepend(const TweenRef& tween);
    SequenceRef& appendInterval(float seconds);
    SequenceRef& prependInterval(float seconds);
    SequenceRef& appendCallback(std::function<void()> fn);
    SequenceRef& insertCallback(float atTime, std::function<void()> fn);

private:
    std::shared_ptr<Sequence> sequence() const;
    std::weak_ptr<Sequence> seq_;
};

} // namespace plat

#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <utility>

namespace game {

// One handler on an event of a hub component that may be gone first (scene teardown): removed by
// reset or with this subscription, and only while the hub still exists.
template <class Owner, class... Args>
class EventSubscription {
public:
    using Event = plat::Action<Args...> Owner::*;

    EventSubscription() = default;
    ~EventSubscription() { reset(); }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;

    // Replaces any earlier subscription.
    void set(Owner* owner, Event event, typename plat::Action<Args...>::Fn fn) {
        reset();
        if (!owner) {
            return;
        }
        owner_ = owner;
        event_ = event;
        token_ = (owner->*event).add(std::move(fn));
    }
    void reset() {
        if (Owner* o = owner_.get()) {
            (o->*event_).remove(token_);
        }
        owner_ = nullptr;
    }
    bool active() const { return owner_.get() != nullptr; }

private:
    plat::Handle<Owner> owner_;
    Event event_ = nullptr;
    plat::ListenerToken token_ = 0;
};

} // namespace game

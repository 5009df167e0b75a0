/*
 * Forwards a component's requests to its object and engine. transform(), engine() and the routine
 * calls dereference owner_, so they need an attached component; setEnabled() without an owner just
 * stores the flag.
 */
#include "platform/scene/Component.h"

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace plat {

// The remaining members keep their defaults, so a copy starts unowned, not created and outside the
// engine's lists.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (owner_) {
        owner_->engine().componentEnabledChanged(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && enabledCalled_ && owner_ && owner_->activeInHierarchy() && !destroyRequested_;
}

RoutineHandle Component::startRoutine(Routine routine) {
    return engine().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& routine) {
    engine().routines().stop(routine);
}

void Component::stopAllRoutines() {
    engine().routines().stopAll(*this);
}

} // namespace plat

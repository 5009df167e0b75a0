/*
 * Attaches components and turns a change of an object's own active flag into cached hierarchy
 * flags for its subtree, before the engine is told.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Engine.h"

namespace plat {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), pool_(engine.pool_.get()), name_(std::move(name)), transform_(*this),
      components_(PoolAllocator<std::shared_ptr<Component>>(*pool_)) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::shared_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(c);
    // A cached null for this type would otherwise hide the new component from getComponent.
    forgetLookups();
    // c keeps it alive through its first hooks: one may destroy it.
    engine_->componentAttached(*c);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    const bool parentActive = !transform_.parent() || transform_.parent()->gameObject().activeInHierarchy();
    const bool now = active && parentActive;
    // Under an inactive parent, now is false either way, so only activeSelf_ changes and the
    // engine is not called.
    if (now == activeInHierarchy_) {
        return;
    }
    refreshActiveInHierarchy(parentActive);
    if (now) {
        engine_->hierarchyActivated(*this);
    } else {
        engine_->hierarchyDeactivated(*this);
    }
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = activeSelf_ && parentActive;
    for (Transform* c : transform_.children()) {
        // A child whose own activeSelf_ is false stays inactive, and so do its descendants.
        c->gameObject().refreshActiveInHierarchy(activeInHierarchy_);
    }
}

} // namespace plat

#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/PoolAllocator.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace plat {

class Component;
class Engine;
class Scene;

// A named node of the scene tree with a transform and components. Owned by the engine: create
// with Engine::createObject, remove with Engine::destroy; keep Handle<GameObject> across frames.
class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    Engine& engine() const { return *engine_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the enable and disable hooks of the whole subtree inside the call.
    void setActive(bool active);

    Scene* scene() const { return scene_; }
    bool isDestroyRequested() const { return destroyRequested_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    // The first component of type T (derived types included), also on inactive objects.
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // Pooled with the objects, so a lone component costs no allocation of its own.
    using ComponentList = std::vector<std::shared_ptr<Component>, PoolAllocator<std::shared_ptr<Component>>>;
    const ComponentList& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    void attach(std::shared_ptr<Component> c);
    void refreshActiveInHierarchy(bool parentActive);
    // Drawing and layout ask the same objects for the same types every frame: the answers are
    // kept until a component is added, removed or marked for destruction.
    struct Lookup {
        const void* type; // &lookupKey<T>
        void* found;      // the T*, or null
    };
    template <class T>
    static inline const char lookupKey = 0;
    void forgetLookups() const { lookups_.clear(); }
    // Pre-order over the descendants (a child, then its descendants), skipping inactive subtrees
    // unless asked; stops when fn returns true.
    template <class Fn>
    static bool visitDescendants(const Transform& t, bool includeInactive, Fn& fn);

    Engine* engine_;
    ObjectPool* pool_; // the engine's
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    Scene* scene_ = nullptr;
    std::int32_t rootSlot_ = -1;   // in the engine's root list
    std::int32_t objectSlot_ = -1; // in the engine's list of owned objects
    Transform transform_;
    ComponentList components_;
    mutable std::vector<Lookup> lookups_;
};

} // namespace plat

#include "platform/scene/Component.h"

namespace plat {

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from plat::Component");
    auto c = std::allocate_shared<T>(PoolAllocator<T>(*pool_), std::forward<Args>(args)...);
    T& ref = *c;
    if constexpr (std::is_copy_constructible_v<T>) {
        c->cloner_ = [](const Component& src) -> std::shared_ptr<Component> {
            return std::allocate_shared<T>(PoolAllocator<T>(*src.owner_->pool_), static_cast<const T&>(src));
        };
    }
    attach(std::move(c));
    return ref;
}

template <class T>
T* GameObject::getComponent() const {
    const void* key = &lookupKey<T>;
    for (const Lookup& l : lookups_) {
        if (l.type == key) {
            return static_cast<T*>(l.found);
        }
    }
    T* found = nullptr;
    for (const auto& c : components_) {
        if (c->destroyRequested_) {
            continue;
        }
        if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            break;
        }
    }
    lookups_.push_back({key, static_cast<void*>(found)});
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    if (!getComponent<T>()) {
        return out;
    }
    for (const auto& c : components_) {
        if (c->destroyRequested_) {
            continue;
        }
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
        }
    }
    return out;
}

template <class Fn>
bool GameObject::visitDescendants(const Transform& t, bool includeInactive, Fn& fn) {
    for (Transform* child : t.children()) {
        GameObject& g = child->gameObject();
        // An inactive object's descendants are inactive in the hierarchy too.
        if (!includeInactive && !g.activeInHierarchy()) {
            continue;
        }
        if (fn(g) || visitDescendants(*child, includeInactive, fn)) {
            return true;
        }
    }
    return false;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) {
        if (auto* t = getComponent<T>()) {
            return t;
        }
    }
    T* found = nullptr;
    auto look = [&found](GameObject& g) {
        found = g.getComponent<T>();
        return found != nullptr;
    };
    visitDescendants(transform_, includeInactive, look);
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (includeInactive || activeInHierarchy_) {
        out = getComponents<T>();
    }
    auto gather = [&out](GameObject& g) {
        auto more = g.getComponents<T>();
        out.insert(out.end(), more.begin(), more.end());
        return false;
    };
    visitDescendants(transform_, includeInactive, gather);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (auto* c = t->gameObject().getComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

} // namespace plat

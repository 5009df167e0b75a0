#pragma once

#include "data/Sound.h"
#include "interaction/gestures/SwipeDirection.h"
#include "interaction/layout/LocationLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/scene/SceneEvent.h"

#include <fmt/format.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {
class Engine;
class SkeletonAnimation;
class SpriteRenderer;
struct Sprite;
} // namespace plat

namespace game {

class Findable;
class Location;

// Builds one location's scene from code and its layout: objects by name, their components,
// colliders with a gesture detector for every item, sprites, skeletons, findables with fixed
// indices and scene-event bindings. Any name that resolves to nothing throws with that name.
class LocationBuilder {
public:
    LocationBuilder(plat::Engine& engine, const LocationLayout& layout);

    plat::Engine& engine() const { return *engine_; }
    const LocationLayout& layout() const { return *layout_; }

    // The location's root: inactive, as a map hands it over; no layout entry needed. The layout's
    // background (sky, ground, scenery) is built under it at once.
    plat::GameObject& root(const std::string& name);
    // A new object placed by the layout, under parent (the root when empty).
    plat::GameObject& object(const std::string& name, const std::string& parent = {});
    plat::GameObject& find(const std::string& name) const;
    bool has(const std::string& name) const { return objects_.count(name) != 0; }

    template <class T>
    T& get(const std::string& name) const {
        T* c = find(name).getComponent<T>();
        if (!c) {
            throw std::runtime_error(fmt::format("object '{}' has no such component", name));
        }
        return *c;
    }
    template <class T, class... Args>
    T& add(const std::string& name, Args&&... args) {
        return find(name).addComponent<T>(std::forward<Args>(args)...);
    }

    // The layout's collider, a gesture detector and the item itself.
    template <class T>
    T& item(const std::string& name) {
        collider(name);
        addGestureDetector(name);
        return add<T>(name);
    }
    // A tunable naming a swipe direction ("up", "down", "left", "right").
    SwipeDirection swipeTunable(const std::string& tunable) const;
    void collider(const std::string& name);
    // The layout's picture (else a box of its colour) in its size, layer and order. A skeleton
    // that can show an attachment of this object's name draws this sprite in it.
    plat::SpriteRenderer& sprite(const std::string& name);
    // The layout's look of that name as a sprite of its own, for a state an object shows later.
    plat::Sprite look(const std::string& name) const;
    // A skeleton from the layout's skeleton of the same name, which must hold every clip the
    // code plays on it; drawn as the object's picture.
    plat::SkeletonAnimation& skeleton(const std::string& name, const std::vector<std::string>& clips);
    // index is the findable's bit in the stored progress: it must never change.
    Findable& findable(Location& location, const std::string& name, int index);
    SoundLocation sound(const std::string& name) const;

    template <class... A>
    void bind(plat::SceneEvent<A...>& event, const std::string& target, const std::string& operation) {
        plat::Component& c = operationTarget(target, operation);
        event.bind(c, operation);
    }

private:
    void addGestureDetector(const std::string& name);
    void background();
    plat::SpriteRenderer& sprite(const std::string& name, const LocationLayout::ObjectLayout& l);
    plat::Component& operationTarget(const std::string& target, const std::string& operation) const;

    plat::Engine* engine_;
    const LocationLayout* layout_;
    plat::GameObject* root_ = nullptr;
    std::map<std::string, plat::GameObject*> objects_;
    std::map<std::string, plat::SpriteRenderer*> sprites_;
    std::vector<plat::SkeletonAnimation*> skeletons_;
};

} // namespace game

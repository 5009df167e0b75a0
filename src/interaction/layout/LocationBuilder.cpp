/*
 * Turns layout entries into live objects and keeps a registry from name to object, which later
 * calls use to attach components. root() comes first, since objects without a named parent go
 * under it; then object() creates each item, and collider, sprite, skeleton and findable add to
 * what is already registered. Sprites and skeletons are also remembered separately, so that
 * attachments are bound whichever of the two is built first. Failures are thrown as runtime errors
 * that carry the offending name.
 */
#include "interaction/layout/LocationBuilder.h"

#include "core/run/Findable.h"
#include "core/run/Location.h"
#include "interaction/gestures/GestureDetector.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Backdrop.h"
#include "platform/render/SoftShape.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

#include <limits>
#include <memory>

namespace game {

namespace {
// Turns layout units into picture pixels: a size of 2 by 1.5 becomes 200 by 150.
constexpr float kPixelsPerUnit = 100.0f;
}

// Only the addresses are kept, so the engine and the layout must outlive the builder.
LocationBuilder::LocationBuilder(plat::Engine& engine, const LocationLayout& layout)
    : engine_(&engine), layout_(&layout) {}

plat::GameObject& LocationBuilder::root(const std::string& name) {
    root_ = &engine_->createObject(name);
    root_->setActive(false);
    // Registered before the background is built, so scenery with the root's name is refused and
    // not silently put in its place.
    objects_[name] = root_;
    background();
    return *root_;
}

plat::GameObject& LocationBuilder::object(const std::string& name, const std::string& parent) {
    // The registry also holds the root and the scenery, so an object may not reuse their names
    // either.
    if (objects_.count(name) != 0) {
        throw std::runtime_error(fmt::format("object '{}' is built twice", name));
    }
    const auto& l = layout_->object(name);
    // root_ is null until root() has run. A named parent must already be built, because find()
    // throws otherwise.
    plat::GameObject* p = parent.empty() ? root_ : &find(parent);
    auto& go = engine_->createObject(name, p);
    go.transform().setLocalPosition({l.pos, 0.0f});
    objects_[name] = &go;
    return go;
}

void LocationBuilder::background() {
    const auto& bg = layout_->background();
    if (!bg) {
        return;
    }
    // Not entered in objects_, so find() does not reach the backdrop and the layout may use the
    // name for an object of its own.
    auto& backdrop = engine_->createObject("Backdrop", root_);
    auto& sky = backdrop.addComponent<plat::Backdrop>();
    sky.set(bg->sky, bg->ground, bg->horizon);
    sky.setSortingLayerName("Background");
    // Layout orders stop at -32768, so scenery in the same layer cannot tie with the backdrop or
    // fall below it.
    sky.setSortingOrder(std::numeric_limits<int>::min());
    for (const auto& [name, l] : bg->scenery) {
        if (objects_.count(name) != 0) {
            throw std::runtime_error(fmt::format("scenery '{}' is built twice", name));
        }
        auto& go = engine_->createObject(name, root_);
        go.transform().setLocalPosition({l.pos, 0.0f});
        objects_[name] = &go;
        if (l.softShape) {
            auto& shape = go.addComponent<plat::SoftShape>();
            shape.setSize(l.size);
            shape.setColor(l.color);
            shape.setSortingLayerName(l.layer);
            shape.setSortingOrder(l.order);
        } else {
            // Scenery is not among the layout's objects, so its entry is passed along instead of
            // being looked up. The sprite is still attached through find(), which is why the
            // object is registered above.
            sprite(name, l);
        }
    }
}

plat::GameObject& LocationBuilder::find(const std::string& name) const {
    auto it = objects_.find(name);
    if (it == objects_.end()) {
        throw std::runtime_error(fmt::format("location has no object '{}'", name));
    }
    return *it->second;
}

void LocationBuilder::collider(const std::string& name) {
    const auto& l = layout_->object(name);
    plat::GameObject& go = find(name);
    if (l.collider == "box") {
        auto& box = go.addComponent<plat::BoxCollider2D>();
        box.setSize(l.size);
        // With pivot (0.5, 0) and size (2, 4) the offset is (0, 2): the object's origin is at the
        // picture's bottom edge and the box centre two units above it.
        box.setOffset((glm::vec2(0.5f) - l.pivot) * l.size); // over the picture, wherever its pivot
    } else if (l.collider == "circle") {
        go.addComponent<plat::CircleCollider2D>().setRadius(l.radius);
    } else if (l.collider == "polygon") {
        go.addComponent<plat::PolygonCollider2D>().setPoints(l.points);
    } else {
        // The layout reader accepts any text as a collider, so a misspelt kind shows up only here,
        // when the collider is built.
        throw std::runtime_error(fmt::format("object '{}' has an unknown collider '{}'", name, l.collider));
    }
}

void LocationBuilder::addGestureDetector(const std::string& name) {
    add<GestureDetector>(name);
}

plat::SpriteRenderer& LocationBuilder::sprite(const std::string& name) {
    return sprite(name, layout_->object(name));
}

namespace {
plat::Sprite spriteOf(const std::string& name, const LocationLayout::ObjectLayout& l) {
    plat::Sprite s = plat::Sprite::placeholder(name, l.size * kPixelsPerUnit, kPixelsPerUnit);
    s.color = l.color; // the box's, when the picture cannot be drawn
    s.picture = l.picture;
    s.pivot = l.pivot;
    return s;
}
} // namespace

// Adds no component and registers nothing, so no skeleton is bound to the result.
plat::Sprite LocationBuilder::look(const std::string& name) const {
    return spriteOf(name, layout_->object(name));
}

plat::SpriteRenderer& LocationBuilder::sprite(const std::string& name,
                                              const LocationLayout::ObjectLayout& l) {
    auto& sr = add<plat::SpriteRenderer>(name, spriteOf(name, l));
    sr.setSortingLayerName(l.layer);
    sr.setSortingOrder(l.order);
    sprites_[name] = &sr;
    // Covers skeletons built before this sprite; skeleton() covers the opposite order. Both halves
    // are needed for the build order not to matter.
    for (plat::SkeletonAnimation* sk : skeletons_) {
        if (sk->skeletonData()->canShowAttachment(name)) {
            sk->bindAttachment(name, &sr);
        }
    }
    return sr;
}

plat::SkeletonAnimation& LocationBuilder::skeleton(const std::string& name,
                                                   const std::vector<std::string>& clips) {
    const auto& l = layout_->object(name);
    auto data = layout_->skeleton(name);
    // Checked before the component is added, so a missing clip stops the build here and not when
    // it is first played.
    for (const auto& clip : clips) {
        if (!data->findAnimation(clip)) {
            throw std::runtime_error(fmt::format("skeleton '{}' has no clip '{}'", name, clip));
        }
    }
    auto& sk = add<plat::SkeletonAnimation>(name, data);
    sk.setSize(l.size);
    sk.setBoxColor(l.color);
    sk.setPicture(l.picture);
    sk.setSortingLayerName(l.layer);
    sk.setSortingOrder(l.order);
    // Catches up with sprites built earlier. Soft-shape scenery never enters sprites_ and so is
    // not bound.
    for (const auto& [attachment, sr] : sprites_) {
        if (data->canShowAttachment(attachment)) {
            sk.bindAttachment(attachment, sr);
        }
    }
    skeletons_.push_back(&sk);
    return sk;
}

Findable& LocationBuilder::findable(Location& location, const std::string& name, int index) {
    // The mask has 32 bits: index 31 is the last one accepted.
    if (index < 0 || index >= 32) {
        throw std::runtime_error(
            fmt::format("findable '{}' has index {} outside the stored mask", name, index));
    }
    auto& slots = location.findables;
    // Findables may be built in any order: index 5 on an empty list makes six slots, and 0 to 4
    // stay empty until their own findables arrive.
    if (slots.size() <= static_cast<std::size_t>(index)) {
        slots.resize(static_cast<std::size_t>(index) + 1);
    }
    // Two findables on one index would share a bit of the stored progress, so the second is
    // refused.
    if (slots[static_cast<std::size_t>(index)]) {
        throw std::runtime_error(fmt::format("findable '{}' takes index {}, already used", name, index));
    }
    auto& f = add<Findable>(name);
    f.uiIcon = name;
    // The root and the scenery can be registered without an entry among the layout's objects, and
    // object() would throw for them. In that case the findable keeps its default uiIconPicture.
    if (layout_->hasObject(name)) {
        f.uiIconPicture = layout_->object(name).picture;
    }
    slots[static_cast<std::size_t>(index)] = &f;
    return f;
}

SoundLocation LocationBuilder::sound(const std::string& name) const {
    SoundLocation s;
    // Looked up before the audio system is asked for, so an unlisted sound throws with or without
    // one.
    const float length = layout_->soundLength(name);
    // Through the audio system, so the clip plays its file or its role's tone.
    if (auto* audio = engine_->findSystem<plat::AudioSystem>()) {
        audio->setClipDuration(name, length);
        s.clip = audio->clip(name);
    } else {
        s.clip = std::make_shared<plat::AudioClip>(name, length);
    }
    return s;
}

plat::Component& LocationBuilder::operationTarget(const std::string& target,
                                                  const std::string& operation) const {
    // The first component that has the operation wins, in the order getComponents returns them.
    for (plat::Component* c : find(target).getComponents<plat::Component>()) {
        if (plat::OperationRegistry::instance().has(*c, operation)) {
            return *c;
        }
    }
    throw std::runtime_error(fmt::format("object '{}' has no operation '{}'", target, operation));
}

SwipeDirection LocationBuilder::swipeTunable(const std::string& tunable) const {
    const std::string d = layout_->tunableText(tunable);
    for (auto [name, dir] :
         {std::pair{"up", SwipeDirection::up}, std::pair{"down", SwipeDirection::down},
          std::pair{"right", SwipeDirection::right}, std::pair{"left", SwipeDirection::left}}) {
        // The match is exact and case-sensitive: "Up" is refused.
        if (d == name) {
            return dir;
        }
    }
    throw std::runtime_error(
        fmt::format("layout {}: tunable '{}' is no direction", layout_->source(), tunable));
}

} // namespace game

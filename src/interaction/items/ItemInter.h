/*
 * Declares the common base of a location's interactive items and a small interface for things that
 * a placed item can activate. An item gets its Location through InitializeItem, which runs the
 * virtual Initialize before it raises onInitialized, so a subclass has done its own set-up when
 * listeners hear of it. Options are public fields, while the starting transform and the state
 * flags are private and read through getters.
 */
#pragma once

#include "core/run/ILocationItem.h"
#include "interaction/gestures/GestureAdapter.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {
class Collider2D;
class Camera;
class Renderer;
class SpriteRenderer;
} // namespace plat

namespace game {

class Location;

// Woken up by a drag item placed on it.
class IItemActivateable {
public:
    virtual ~IItemActivateable() = default;
    virtual void activateItemFunctionality() = 0;
};

// Base of every interactive object of a location: binds to its location, remembers where it
// started, finishes its action with callbacks, and switches interaction through its collider.
class ItemInter : public GestureAdapter, public ILocationItem {
public:
    static constexpr const char* VERY_TOP_LAYER_NAME = "VeryTop";

    bool disableInteractionAtStart = false;
    bool disableInteractionAtFinish = true;
    bool changeWorldZPos = false;
    float worldZPos = 0.0f;
    bool initItselfAtStart = false;
    // A scene event, so LocationBuilder::bind can tie it to a named operation of a component;
    // actionFinishedCallback below is an Action instead.
    plat::SceneEvent<> actionFinishedEvent;

    plat::Action<> onInitialized;
    plat::Action<> actionFinishedCallback;
    plat::Action<> onTouchedDown;
    plat::Action<> onTouchedUp;

    Location* location() const { return location_.get(); }
    plat::Camera* cam() const { return cam_.get(); }
    glm::vec3 originPos() const { return originPos_; }
    glm::quat originLocRotation() const { return originLocRotation_; }
    glm::vec3 originLocRotationEuler() const { return originLocRotationEuler_; }
    glm::vec3 originLocPos() const { return originLocPos_; }
    // Two components only: the z scale is not part of what is remembered.
    glm::vec2 originScale() const { return originScale_; }
    bool isInitialized() const { return isInitialized_; }
    plat::Collider2D* attachedCollider() const { return attachedCollider_.get(); }

    void onStarted() override;
    void onParentChanged() override;

    using GestureAdapter::touchDown;
    // Declaring this overload alone would hide the base's other overloads of the same name; the
    // using line above keeps them callable on an item.
    void touchDown() override;
    void touchUp(bool isDragged) override;

    virtual bool isPlaced() const { return isPlaced_; }
    // The base version only stores the flag, so a subclass that must react to being placed
    // overrides it.
    virtual void setIsPlaced(bool placed) { isPlaced_ = placed; }
    virtual void Initialize(Location* loc);
    virtual void actionFinished();
    // Does nothing by default, so a subclass without a finish sound need not override it.
    virtual void playActionFinishedSound() {}
    virtual void ResetItem();
    virtual void bringToCustomLayer(plat::SpriteRenderer* sr, const std::string& layerName, int sortOrder);
    virtual void bringToDefLayer(plat::SpriteRenderer* sr, const std::string& defLayerName);
    virtual void bringToFront(plat::Renderer* renderer);
    virtual void enableInteraction(bool isEnabled);

    // Initialize through the virtual slot, then onInitialized.
    void InitializeItem(Location* loc) override;
    void initOriginTransform();
    void setDisableInteractionAtFinish(bool disable) { disableInteractionAtFinish = disable; }

private:
    plat::Handle<Location> location_;
    plat::Handle<plat::Camera> cam_;
    plat::Handle<plat::Collider2D> attachedCollider_;
    glm::vec3 originPos_{0.0f};
    // glm takes w first here, so this is the identity rotation.
    glm::quat originLocRotation_{1, 0, 0, 0};
    glm::vec3 originLocRotationEuler_{0.0f};
    glm::vec3 originLocPos_{0.0f};
    glm::vec2 originScale_{1.0f};
    bool isPlaced_ = false;
    bool isInitialized_ = false;
};

} // namespace game

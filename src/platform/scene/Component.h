#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/PointerEventData.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace plat {

class Engine;
class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// Base of every scene component. The engine calls the hooks in the order of the frame:
// onCreated once when the component first exists in an active hierarchy, then onEnabled;
// onStarted once before its first onFrame; onDisabled always before onDestroyed.
class Component : public Object {
public:
    Component() = default;
    // A copy (used when a hierarchy is cloned) takes the fields but none of the engine state.
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyRequested() const { return destroyRequested_; }
    bool hasStarted() const { return started_; }

    // Starts a routine owned by this component; its first step runs inside this call. The routine
    // ends when it is stopped, when this object is deactivated or when this component is destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& routine);
    void stopAllRoutines();

    // Lower values run first within a frame phase; equal values run in creation order.
    virtual int executionOrder() const { return 0; }

    // Lifecycle hooks
    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onStarted() {}
    virtual void onFrame() {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}
    virtual void onAppPaused(bool paused) { (void)paused; }
    virtual void onAppQuit() {}
    virtual void onParentChanged() {}

    // Pointer hooks on a collider of this object: down when pressed on it, drag every frame while
    // held, up when released anywhere.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    // Pointer hooks of interface elements.
    virtual void onPointerEnter(const PointerEventData&) {}
    virtual void onPointerExit(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
    virtual void onPointerPressed(const PointerEventData&) {}
    virtual void onPointerReleased(const PointerEventData&) {}
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onEndDrag(const PointerEventData&) {}

private:
    friend class Engine;
    friend class FrameList;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledCalled_ = false; // onEnabled ran and onDisabled has not
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    // Engine bookkeeping, so that leaving its lists costs the same at any scene size.
    std::int32_t frameSlot_ = -1;
    std::int32_t startSlot_ = -1;
    int frameOrder_ = 0;
    std::uint32_t enabledWalk_ = 0;
    std::shared_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

} // namespace plat

#pragma once

#include "platform/input/PointerState.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Handle.h"
#include "platform/scene/PointerEventData.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace plat {

class Canvas;

class Component;
class Engine;
class GameObject;
class Graphic;

// Pointer events of interface elements. Once per frame the pointer input system hands it the
// pointer (process); it raycasts the active canvases topmost first and sends enter/exit, press,
// release, click (released over the element pressed) and drags (past a threshold; the end of a
// drag carries the last frame's movement, or the one before when the release frame has none) to the
// elements' components; see PointerHandler for which object receives what. A press that starts
// over the interface is the interface's: process() answers true and the scene never sees it.
// Without an input system, setPointerSource makes it poll a pointer in the Input phase.
class UiEventSystem : public EngineSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.0f; // pixels

    explicit UiEventSystem(Engine& engine) : engine_(&engine) {}
    static UiEventSystem& of(Engine& engine); // installed on first use

    // True when a press began over the interface in this call.
    bool process(const PointerState& pointer);
    void setPointerSource(std::function<PointerState()> source) { source_ = std::move(source); }

    // Over an element that takes the pointer (transparent blockers included), as of the last
    // process() call, or at a given screen point now.
    bool isPointerOverInterface() const { return overInterface_; }
    bool isPointerOverInterface(glm::vec2 screen) const;
    // The topmost raycast target at a screen point over every active canvas.
    Graphic* raycast(glm::vec2 screen) const;
    // Every raycast target at a screen point, topmost first.
    std::vector<Graphic*> raycastAll(glm::vec2 screen) const;

    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels);
    bool dragging() const { return dragging_; }
    GameObject* pressedObject() const { return pressHit_.get(); }

    void runPhase(FramePhase phase, Engine& engine) override;

    // Canvases tell the system while they are enabled, so a raycast never walks the scene.
    void canvasEnabled(Canvas& canvas);
    void canvasDisabled(Canvas& canvas);

private:
    GameObject* targetFor(GameObject* hit, unsigned event) const;
    void send(GameObject* target, const PointerEventData& data,
              void (Component::*hook)(const PointerEventData&)) const;
    void updateHover(GameObject* hit, const PointerEventData& data);

    Engine* engine_;
    std::vector<Handle<Canvas>> canvases_;
    std::function<PointerState()> source_;
    float dragThreshold_ = kDefaultDragThreshold;
    bool overInterface_ = false;
    std::optional<std::pair<std::uint64_t, glm::vec2>> lastProcessed_; // frame and point
    std::vector<Handle<GameObject>> hovered_;                          // the touched object and its parents
    bool pressActive_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    glm::vec2 pressPosition_{0.0f};
    glm::vec2 previousDelta_{0.0f};
    Handle<GameObject> pressHit_;
    Handle<GameObject> pressTarget_;
    Handle<GameObject> clickTarget_;
    Handle<GameObject> dragTarget_;
};

} // namespace plat

#pragma once

#include "platform/input/Accelerometer.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Keyboard.h"
#include "platform/input/PointerState.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <vector>

namespace plat {

class Camera;
class Collider2D;
class Engine;

// The player's devices: one pointer, the keyboard and the simulated accelerometer. The backend
// (or a test) reports events through InputFeed between frames; at the start of a frame (Clock
// phase) they become this frame's state; in the Input phase the pointer hooks run:
// - a press asks the interface handler first; over the interface it never reaches the scene;
// - otherwise onPointerDown goes to the components of the object whose collider is hit where
//   the press went down, even when the pointer moved on within the same frame (see
//   PhysicsWorld::pick, through the main camera and its culling mask; screen points are world
//   points when there is no camera), followed by onPointerDrag when it did move on;
// - onPointerDrag goes to that object every later frame while held, even if its collider was
//   disabled since, and onPointerUp in the frame of the release, wherever it happens (after one
//   more onPointerDrag when the pointer moved in that frame).
// Hooks reach the enabled components of an active object. A press and a release reported before
// one frame are spread over two frames.
class PointerInput : public EngineSystem, public InputFeed {
public:
    explicit PointerInput(Engine& engine);

    // InputFeed
    void pointerMoved(glm::vec2 screen) override;
    void pointerPressed(glm::vec2 screen) override;
    void pointerReleased(glm::vec2 screen) override;
    void keyChanged(std::string_view key, bool down) override;

    // True when the pointer is over an interface element that takes input. Set by the interface
    // event system; asked once a frame.
    void setInterfaceHandler(std::function<bool(const PointerState&)> handler);
    bool isPointerOverInterface() const { return overInterface_; }

    const PointerState& state() const { return state_; }
    // The pointer in world units through the main camera (z = 0); the screen point without one.
    glm::vec2 worldPoint() const { return world_; }
    // Where the current or last press went down, in world units.
    glm::vec2 pressWorldPoint() const { return pressWorld_; }
    GameObject* pressedObject() const { return pressed_.get(); }
    // The collider under the pointer now, as a press would pick it (nullptr when none).
    Collider2D* hitTest() const;

    // Triggers are hit like solid colliders unless turned off here.
    bool hitsTriggers() const { return hitsTriggers_; }
    void setHitsTriggers(bool hits) { hitsTriggers_ = hits; }

    Keyboard& keyboard() { return keyboard_; }
    const Keyboard& keyboard() const { return keyboard_; }
    Accelerometer& accelerometer() { return accelerometer_; }
    const Accelerometer& accelerometer() const { return accelerometer_; }

    void runPhase(FramePhase phase, Engine& engine) override;

private:
    enum class Kind { Move, Press, Release };
    struct Event {
        Kind kind;
        glm::vec2 screen;
    };
    void beginFrame();
    void deliver();
    void updateWorldPoint();
    glm::vec2 toWorld(glm::vec2 screen) const;
    Collider2D* pick(glm::vec2 worldPoint) const;
    Camera* camera() const;
    bool accept(glm::vec2 screen, const char* what) const;
    static void send(GameObject& go, void (Component::*hook)());

    Engine* engine_;
    std::vector<Event> pending_;
    PointerState state_;
    glm::vec2 world_{0.0f};
    glm::vec2 pressWorld_{0.0f};
    bool overInterface_ = false;
    bool hitsTriggers_ = true;
    std::function<bool(const PointerState&)> interfaceHandler_;
    Handle<GameObject> pressed_;
    // The main camera, looked up again at each press and when it goes away: the lookup walks
    // the scene.
    mutable Handle<Camera> camera_;
    bool pressActive_ = false; // a press is held, whether or not it hit the scene
    Keyboard keyboard_;
    Accelerometer accelerometer_;
};

} // namespace plat

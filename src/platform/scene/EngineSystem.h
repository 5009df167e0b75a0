#pragma once

namespace plat {

class Engine;

// The phases of one frame, in order. Systems hook the phases the engine does not run itself.
enum class FramePhase {
    Clock,    // after the clocks advanced
    Physics,  // collider world step, trigger and collision hooks
    Input,    // pointer and keyboard hooks
    Tweens,   // after routines and task continuations
    EndFrame, // after deferred destroys and the scene switch
    Render,
};

// A platform service that lives as long as its engine (audio, input, rendering, the collider
// world...). Found with Engine::system<T>().
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void runPhase(FramePhase phase, Engine& engine) {
        (void)phase;
        (void)engine;
    }
    // An object is about to be destroyed (its components are still there).
    virtual void onObjectDestroyed(class GameObject& go) { (void)go; }
};

} // namespace plat

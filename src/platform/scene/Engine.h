#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/scene/FrameList.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectPool.h"
#include "platform/scene/SlotList.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace plat {

class RoutineScheduler;
class TaskQueue;
class TweenManager;
class SceneManager;

struct EngineConfig {
    std::filesystem::path dataDir;   // saves, logs of the service stand-ins, crash file
    std::filesystem::path assetsDir; // runtime data read from disk
    std::uint64_t randomSeed = 0;    // 0: seeded from the wall clock
};

// The running game: owns every object, the clocks and the frame loop. One engine exists at a time;
// Engine::current() reaches it from code that has no component at hand.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    const EngineConfig& config() const { return config_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return *routines_; }
    TaskQueue& tasks() { return *tasks_; }
    TweenManager& tweens() { return *tweens_; }
    SceneManager& scenes() { return *scenes_; }

    // Objects
    // A new object at the root of the active scene (or under parent), active, with no components.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the whole subtree goes.
    void destroy(GameObject& go);
    void destroy(Component& c);
    // Copies the hierarchy under original with its components; handles that point inside the
    // copied tree are remapped to the copies. onCreated runs once the whole copy exists.
    GameObject& clone(const GameObject& original, GameObject* parent = nullptr);
    // Keeps a root object (and its subtree) when a single-mode scene load replaces the scene.
    void keepAcrossScenes(GameObject& root);

    GameObject* findObject(std::string_view name) const; // first active object with that name
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    std::size_t objectCount() const { return objects_.size(); }
    // Moves on whenever what findObjectsOfType could answer may have changed: a component added,
    // enabled, disabled or going, an object activated, deactivated, moved or going. Systems that
    // ask for the same types every frame keep their answers while it stays.
    std::uint64_t structureVersion() const { return structureVersion_; }
    std::vector<GameObject*> rootObjects() const;
    // Where objects and components live.
    const ObjectPool& pool() const { return *pool_; }

    // While a batch is open, added components wait; closing it runs onCreated then onEnabled of
    // every waiting component, in execution order. Scene and asset builders build inside a batch
    // so every reference is set before the first hook runs. A batch closed by an exception runs
    // no hook: the components wait for the destroy of what was half built.
    class Batch {
    public:
        explicit Batch(Engine& e);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Engine& engine_;
        int exceptions_; // in flight when it opened
    };

    // The frame
    // One frame: dt is the unscaled frame time in seconds.
    void step(float dt);
    void pause(bool paused); // onAppPaused to every live component
    // onAppQuit to every live component, then quitRequested(); the run ends with exitCode.
    void quit(int exitCode = 0);
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }
    void requestQuit() { quitRequested_ = true; }
    bool inFrame() const { return inFrame_; }

    // Systems
    template <class T, class... Args>
    T& addSystem(Args&&... args);
    template <class T>
    T* findSystem() const;
    template <class T>
    T& system() const;

    // Called by the scene manager
    void destroyScene(Scene& scene);
    void destroyNow(GameObject& go); // skips the deferral; only between frames or at shutdown

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void componentAttached(Component& c);
    void activate(Component& c);   // onCreated (once) and onEnabled
    void deactivate(Component& c); // onDisabled when onEnabled ran
    void hierarchyActivated(GameObject& go);
    void hierarchyDeactivated(GameObject& go);
    void componentEnabledChanged(Component& c);
    void flushBatch();
    void runStarts();
    void processDestroys();
    // Outside a frame, a batch and another destroy, a destroy runs at once.
    bool destroysRunNow() const { return !inFrame_ && batchDepth_ == 0 && destroyDepth_ == 0; }
    void collectSubtree(GameObject& go, std::vector<GameObject*>& out);
    void forgetComponent(Component& c); // leaves the engine's lists before it is freed
    void runSystems(FramePhase phase);
    void rootAttached(GameObject& go);
    void rootDetached(GameObject& go);
    void parentChanged(GameObject& go);
    void destroyHooks(std::span<GameObject* const> subtree);
    std::shared_ptr<GameObject> forgetObject(GameObject& go); // the engine's reference, handed over
    void forEachLiveComponent(const std::function<void(Component&)>& fn);

    EngineConfig config_;
    // First, so that it outlives every object and component.
    ObjectPool::Owner pool_ = ObjectPool::create();
    Time time_;
    Random random_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TaskQueue> tasks_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<std::shared_ptr<GameObject>> objects_; // in no order: each knows its slot
    SlotList<GameObject, &GameObject::rootSlot_> roots_;
    FrameList frameList_;
    SlotList<Component, &Component::startSlot_> pendingStart_; // enabled, not started yet
    std::vector<std::shared_ptr<Component>> batchWaiting_;
    int batchDepth_ = 0;
    std::uint64_t structureVersion_ = 0;
    int destroyDepth_ = 0; // inside destroyNow
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    bool inFrame_ = false;
    bool shuttingDown_ = false;

    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
};

template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* root : rootObjects()) {
        auto found = root->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

template <class T>
T* Engine::findObjectOfType(bool includeInactive) const {
    for (GameObject* root : rootObjects()) {
        if (auto* c = root->getComponentInChildren<T>(includeInactive)) {
            return c;
        }
    }
    return nullptr;
}

template <class T, class... Args>
T& Engine::addSystem(Args&&... args) {
    auto sys = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *sys;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(sys));
    return ref;
}

template <class T>
T* Engine::findSystem() const {
    for (const auto& [type, sys] : systems_) {
        if (auto* t = dynamic_cast<T*>(sys.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T& Engine::system() const {
    if (T* t = findSystem<T>()) {
        return *t;
    }
    throw std::logic_error(std::string("engine system not installed: ") + typeid(T).name());
}

} // namespace plat

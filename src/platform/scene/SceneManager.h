#pragma once

#include "platform/routine/Task.h"
#include "platform/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Engine;

// A background scene load: progress in [0, 1]; with activation held it stops at 0.9 until
// allowSceneActivation is set, then the scene switches at the end of a frame and isDone is true.
// Awaitable: the task completes once the new scene is built, or fails when the scene is unknown.
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return name_; }
    Task<void> task() const { return source_.task(); }

    bool await_ready() const noexcept { return done_; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        source_.task().await_suspend(h);
    }
    void await_resume() const { source_.task().result(); }

private:
    friend class SceneManager;
    TaskSource<void> source_;
    std::string name_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    int framesLeft_ = 0;
};

// Scenes by name, built by registered builder functions inside an engine batch. A builder that
// throws leaves no half-built scene: what it made goes without a hook, the failure is logged with
// the scene's name and why, a background load of it fails, and the build-failure handler chooses
// what comes next (without one the scene stays empty).
class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;
    using BuildFailed = std::function<void(const std::string& scene, const std::string& why)>;
    static constexpr int kBackgroundLoadFrames = 3;

    explicit SceneManager(Engine& engine);

    void registerScene(const std::string& name, Builder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }

    // Single mode: at the end of the current (or, between frames, the next) frame the old scene
    // (but objects kept across scenes) is destroyed and the new one built.
    void loadScene(const std::string& name);
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);

    // Called at the end of the frame whose scene switch failed; it may load another scene.
    void onBuildFailed(BuildFailed handler) { buildFailed_ = std::move(handler); }

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    Scene* sceneOf(int handle);

    // Called by the engine at the end of a frame.
    void endOfFrame();
    void clearPending();

private:
    bool switchTo(const std::string& name, std::string& why); // false, with why, when the builder threw

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    BuildFailed buildFailed_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<Scene>> old_;
    std::string pending_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    int nextHandle_ = 2;
};

} // namespace plat

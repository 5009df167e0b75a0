/*
 * Switches scenes at one point in the frame. loadScene only stores a name and loadSceneAsync
 * queues a load; endOfFrame advances the queue, picks at most one ready load and passes the
 * pending name to switchTo, which destroys the old scene before it runs the new builder. The
 * outcome of a switch then goes first to the load and after that to the failure handler.
 */
#include "platform/scene/SceneManager.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

#include <stdexcept>

namespace plat {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 1)) {
    // Handle 1 is taken by the persistent scene, so this one gets 2 and the first loaded scene 3.
    active_ = std::make_unique<Scene>("Untitled", nextHandle_++);
}

void SceneManager::registerScene(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

Scene* SceneManager::sceneOf(int handle) {
    if (persistent_->handle() == handle) {
        return persistent_.get();
    }
    if (active_->handle() == handle) {
        return active_.get();
    }
    return nullptr;
}

void SceneManager::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("SCENE", "scene '{}' is not in the build", name);
        return;
    }
    // A later call in the same frame replaces the name, so the last one wins.
    pending_ = name;
}

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = name;
    if (!hasScene(name)) {
        Log::error("SCENE", "scene '{}' is not in the build", name);
        load->failed_ = true;
        load->done_ = true;
        load->source_.setException(
            std::make_exception_ptr(std::runtime_error("scene '" + name + "' is not in the build")));
        return load;
    }
    load->framesLeft_ = kBackgroundLoadFrames;
    loads_.push_back(load);
    return load;
}

void SceneManager::clearPending() {
    pending_.clear();
    loads_.clear();
}

void SceneManager::endOfFrame() {
    // Background loads advance one step a frame and hold at 0.9 until allowed to activate.
    std::shared_ptr<SceneLoad> activate;
    for (auto& l : loads_) {
        if (l->framesLeft_ > 0) {
            --l->framesLeft_;
            // With three frames this gives 0.3, 0.6 and 0.9, and the third pass can already
            // activate the load.
            l->progress_ =
                0.9f * static_cast<float>(kBackgroundLoadFrames - l->framesLeft_) / kBackgroundLoadFrames;
        }
        // Other loads that are ready stay queued for a later frame.
        if (l->framesLeft_ == 0 && l->allowSceneActivation && !activate) {
            activate = l;
        }
    }
    if (activate) {
        std::erase(loads_, activate);
        activate->progress_ = 1.0f;
        // Takes the place of a name that loadScene stored during this frame.
        pending_ = activate->name_;
    }
    bool built = true;
    std::string why;
    std::string name;
    if (!pending_.empty()) {
        name = std::move(pending_);
        // Emptied before the builder runs, so a loadScene made by the builder or the failure
        // handler is kept for the next endOfFrame.
        pending_.clear();
        built = switchTo(name, why);
    }
    if (activate) {
        // Done only once the new scene exists, so an awaiter finds it built.
        activate->done_ = true;
        if (built) {
            activate->source_.setResult();
        } else {
            activate->failed_ = true;
            activate->source_.setException(std::make_exception_ptr(std::runtime_error(why)));
        }
    }
    if (!built && buildFailed_) {
        buildFailed_(name, why);
    }
}

bool SceneManager::switchTo(const std::string& name, std::string& why) {
    Log::info("SCENE", "loading '{}'", name);
    engine_.destroyScene(*active_);
    active_ = std::make_unique<Scene>(name, nextHandle_++);
    try {
        // Scoped to the try block, so after a throw the batch is already gone when the cleanup
        // below destroys the scene.
        Engine::Batch batch(engine_);
        builders_.at(name)(engine_);
        return true;
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "an unknown error";
    }
    // The batch was dropped unopened: what the builder made goes without a hook.
    engine_.destroyScene(*active_);
    Log::error("SCENE", "the scene '{}' cannot be built: {}", name, why);
    return false;
}

} // namespace plat

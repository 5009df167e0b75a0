#pragma once

#include "platform/routine/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <exception>
#include <memory>
#include <string>

namespace plat {

class SceneLoad;

// One asynchronous request to the asset store: an instantiation or a scene load by key.
// Progress rises over frames and is 1 exactly when the operation is done (also when it failed,
// so a caller polling the progress goes on to the result); a failure is kept in
// error() and in the task, never thrown at the caller. The task of a scene load ends with an
// empty handle.
class AssetOperation {
public:
    enum class Kind { Instance, Scene };

    AssetOperation(Kind kind, std::string key);

    Kind kind() const { return kind_; }
    const std::string& key() const { return key_; }
    const std::string& debugName() const { return debugName_; }
    float percentComplete() const { return progress_; }
    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && !failed_; }
    // The instance's root; empty until done, on failure, for scene loads and once destroyed.
    Handle<GameObject> result() const { return result_; }
    // Reading the failure counts as observing it, so it is not logged again as unread.
    std::exception_ptr error() const { return source_.task().error(); }
    Task<Handle<GameObject>> task() const { return source_.task(); }

    bool await_ready() const noexcept { return done_; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        source_.task().await_suspend(h);
    }
    Handle<GameObject> await_resume() const { return source_.task().result(); }

private:
    friend class AssetStore;
    void succeed(Handle<GameObject> root);
    void fail(std::exception_ptr e);

    Kind kind_;
    std::string key_;
    std::string debugName_;
    TaskSource<Handle<GameObject>> source_;
    Handle<GameObject> result_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    // Driven by the store
    bool started_ = false;
    int framesDone_ = 0;
    int framesTotal_ = 0;
    std::shared_ptr<SceneLoad> sceneLoad_;
};

} // namespace plat

#pragma once

#include "platform/assets/AssetOperation.h"
#include "platform/routine/Task.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

namespace plat {

class Engine;
class GameObject;

// The store of assets addressed by key: object trees built by registered builders and scenes
// built by the scene manager. A key resolves only through the catalogue, never to a file.
//
// Loads are asynchronous and advance once per frame (after the scene switch): a local asset takes
// a few frames, a download adds frames in proportion to its scripted size. Once a key has loaded,
// its download is done and its remaining size is 0. Failures (unknown key, a scripted failure, a
// builder that throws) complete the operation with an AssetLoadError; nothing is thrown at the call.
//
// Settings (configure, the "assetStore" object of the settings file):
//   "downloadSizes": {key: bytes}    remaining download per key (absent: 0, local)
//   "failingKeys": [key...]          loads of these keys fail after their frames
//   "failingSizeQueries": [key...]   size queries of these keys fail
//   "downloadFramesPerMB": n         frames per MiB of download (default 30)
//   "localFrames": n                 frames of a local load (default 3)
class AssetStore : public EngineSystem {
public:
    using PrefabBuilder = std::function<GameObject&(Engine&)>;
    static constexpr int kDefaultLocalFrames = 3;
    static constexpr int kDefaultDownloadFramesPerMB = 30;

    // Catalogue. A builder runs inside an engine batch and returns the root it made (without a
    // parent), so hooks run once the whole tree exists.
    void registerPrefab(const std::string& key, PrefabBuilder builder);
    // A scene key is handed to the scene manager under the same name when it is loaded.
    void registerScene(const std::string& key, SceneManager::Builder builder);
    // Drops the key from the catalogue (a prefab or a scene); unknown keys are ignored.
    void unregister(const std::string& key);
    bool hasKey(const std::string& key) const;
    bool isSceneKey(const std::string& key) const { return scenes_.count(key) != 0; }

    void configure(const nlohmann::json& config);

    std::shared_ptr<AssetOperation> instantiateAsync(const std::string& key);
    // Single mode, activating when loaded; done once the new scene is built.
    std::shared_ptr<AssetOperation> loadSceneAsync(const std::string& key);
    // The bytes still to download for key, answered on a later frame (0 when local).
    Task<std::int64_t> getDownloadSizeAsync(const std::string& key);

    // Destroys an instance this store made. An instance already being destroyed, already gone or
    // never made here is logged and left alone. True when it was destroyed by this call.
    bool release(GameObject& instance);
    bool release(const Handle<GameObject>& instance);
    std::size_t liveInstanceCount() const;

    // Scripting for tests (the same maps as the settings).
    void scriptDownloadSize(const std::string& key, std::int64_t bytes);
    void scriptFailure(const std::string& key, std::string message = {});
    void scriptSizeQueryFailure(const std::string& key, std::string message = {});
    void scriptLoadFrames(const std::string& key, int frames); // local frames for this key
    void scriptNeverCompletes(const std::string& key);         // holds below 1, never done
    void clearScripts();

    void runPhase(FramePhase phase, Engine& engine) override;

private:
    struct SizeQuery {
        std::string key;
        TaskSource<std::int64_t> source;
    };
    struct Made {
        Handle<GameObject> root;
        std::string key;
    };

    void advance(AssetOperation& op, Engine& engine);
    void start(AssetOperation& op);
    void finishInstance(AssetOperation& op, Engine& engine);
    void failOp(AssetOperation& op, const std::string& message);
    std::int64_t remainingBytes(const std::string& key) const;
    void answer(SizeQuery& q);

    std::map<std::string, PrefabBuilder> prefabs_;
    std::map<std::string, SceneManager::Builder> scenes_;
    std::map<std::string, std::int64_t> downloadSizes_;
    std::map<std::string, std::string> failingKeys_;  // key -> message
    std::map<std::string, std::string> failingSizes_; // key -> message
    std::map<std::string, int> loadFrames_;
    std::set<std::string> neverCompletes_;
    std::set<std::string> downloaded_;
    int localFrames_ = kDefaultLocalFrames;
    int framesPerMB_ = kDefaultDownloadFramesPerMB;

    std::vector<std::shared_ptr<AssetOperation>> ops_;
    std::vector<SizeQuery> sizeQueries_;
    std::vector<Made> made_;
};

} // namespace plat

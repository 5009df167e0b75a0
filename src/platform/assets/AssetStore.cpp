/*
 * Turns requests by key into operations that finish some frames later. A request only joins a
 * queue; the EndFrame phase answers the size queries, moves the queued operations one step and
 * drops the finished ones. An operation counts down frames worked out from its local cost and
 * remaining bytes, then either runs its builder or hands its second half to the scene manager.
 * Settings and scripting calls write the same maps these steps read, so they steer loads without
 * touching the operations. Built instances are recorded, and release() destroys only those.
 */
#include "platform/assets/AssetStore.h"

#include "platform/assets/AssetLoadError.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace plat {

namespace {
constexpr const char* kTag = "ASSETS";
constexpr double kBytesPerMB = 1024.0 * 1024.0;

// Packs the error as a pointer, so it can be stored in a task or operation instead of being thrown
// through the frame loop.
std::exception_ptr loadError(const std::string& key, const std::string& message) {
    return std::make_exception_ptr(AssetLoadError(key, message));
}

// Reads a list of keys; entries that are not strings are logged and skipped.
std::vector<std::string> keyList(const nlohmann::json& config, const char* name) {
    std::vector<std::string> out;
    auto it = config.find(name);
    if (it == config.end()) {
        return out;
    }
    if (!it->is_array()) {
        Log::error(kTag, "settings: '{}' must be a list of keys", name);
        return out;
    }
    for (const auto& v : *it) {
        if (v.is_string()) {
            out.push_back(v.get<std::string>());
        } else {
            Log::error(kTag, "settings: '{}' holds a value that is not a key: {}", name, v.dump());
        }
    }
    return out;
}

// Leaves target untouched when the setting is absent or refused, so the earlier value stays in
// force. The lower bound of 1 matters to advance(), which divides by a frame total built from
// these numbers.
void readPositiveInt(const nlohmann::json& config, const char* name, int& target) {
    auto it = config.find(name);
    if (it == config.end()) {
        return;
    }
    // The type test comes first because get() throws on a non-number. Reading 64 bits lets a value
    // too large for int be refused before it is narrowed.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 1 || it->get<std::int64_t>() > 100000) {
        Log::error(kTag, "settings: '{}' must be a whole number from 1 to 100000, got {}", name, it->dump());
        return;
    }
    target = it->get<int>();
}
} // namespace

// ---- catalogue and settings

void AssetStore::registerPrefab(const std::string& key, PrefabBuilder builder) {
    // A key lives in one of the two maps at most, so registering it as one kind removes the other.
    // The builder is looked up when a load finishes, so replacing it also affects loads already
    // under way.
    if (scenes_.erase(key)) {
        Log::warn(kTag, "key '{}' was a scene and is now an object asset", key);
    }
    prefabs_[key] = std::move(builder);
}

// Only the catalogue entry goes. Sizes, scripted failures and the downloaded mark are kept by key
// and apply again if the key is registered later.
void AssetStore::unregister(const std::string& key) {
    prefabs_.erase(key);
    scenes_.erase(key);
}

void AssetStore::registerScene(const std::string& key, SceneManager::Builder builder) {
    if (prefabs_.erase(key)) {
        Log::warn(kTag, "key '{}' was an object asset and is now a scene", key);
    }
    scenes_[key] = std::move(builder);
}

bool AssetStore::hasKey(const std::string& key) const {
    return prefabs_.count(key) != 0 || scenes_.count(key) != 0;
}

// Merges into the current state: a bad entry is logged and skipped while the rest still apply, and
// keys not named keep what they had.
void AssetStore::configure(const nlohmann::json& config) {
    if (!config.is_object()) {
        Log::error(kTag, "settings: the asset store's settings must be an object, got {}", config.dump());
        return;
    }
    if (auto it = config.find("downloadSizes"); it != config.end()) {
        if (!it->is_object()) {
            Log::error(kTag, "settings: 'downloadSizes' must map keys to byte counts");
        } else {
            for (const auto& [key, v] : it->items()) {
                // Whole numbers only: 2048 is taken, 2048.0 and -1 are refused.
                if (v.is_number_integer() && v.get<std::int64_t>() >= 0) {
                    downloadSizes_[key] = v.get<std::int64_t>();
                } else {
                    Log::error(kTag, "settings: download size of '{}' is not a byte count: {}", key,
                               v.dump());
                }
            }
        }
    }
    for (const auto& key : keyList(config, "failingKeys")) {
        failingKeys_[key] = "download of '" + key + "' failed (failingKeys in settings)";
    }
    for (const auto& key : keyList(config, "failingSizeQueries")) {
        failingSizes_[key] = "download size query of '" + key + "' failed (failingSizeQueries in settings)";
    }
    readPositiveInt(config, "downloadFramesPerMB", framesPerMB_);
    readPositiveInt(config, "localFrames", localFrames_);
}

// ---- scripting

void AssetStore::scriptDownloadSize(const std::string& key, std::int64_t bytes) {
    if (bytes < 0) {
        Log::error(kTag, "download size of '{}' cannot be negative ({})", key, bytes);
        return;
    }
    downloadSizes_[key] = bytes;
    // Forgets an earlier load of the key; otherwise remainingBytes() would go on answering 0 and
    // the new size would have no effect.
    downloaded_.erase(key);
}

void AssetStore::scriptFailure(const std::string& key, std::string message) {
    failingKeys_[key] = message.empty() ? "scripted failure of '" + key + "'" : std::move(message);
}

void AssetStore::scriptSizeQueryFailure(const std::string& key, std::string message) {
    failingSizes_[key] =
        message.empty() ? "scripted size query failure of '" + key + "'" : std::move(message);
}

void AssetStore::scriptLoadFrames(const std::string& key, int frames) {
    if (frames < 1) {
        Log::error(kTag, "a load of '{}' takes at least one frame (got {})", key, frames);
        return;
    }
    loadFrames_[key] = frames;
}

void AssetStore::scriptNeverCompletes(const std::string& key) {
    neverCompletes_.insert(key);
}

// Values that came from configure() go too, since they share these maps. The catalogue, queued
// operations and recorded instances stay.
void AssetStore::clearScripts() {
    downloadSizes_.clear();
    failingKeys_.clear();
    failingSizes_.clear();
    loadFrames_.clear();
    neverCompletes_.clear();
    downloaded_.clear();
    localFrames_ = kDefaultLocalFrames;
    framesPerMB_ = kDefaultDownloadFramesPerMB;
}

// ---- requests

std::shared_ptr<AssetOperation> AssetStore::instantiateAsync(const std::string& key) {
    auto op = std::make_shared<AssetOperation>(AssetOperation::Kind::Instance, key);
    ops_.push_back(op);
    return op;
}

std::shared_ptr<AssetOperation> AssetStore::loadSceneAsync(const std::string& key) {
    auto op = std::make_shared<AssetOperation>(AssetOperation::Kind::Scene, key);
    ops_.push_back(op);
    return op;
}

// The key is not checked here; an unknown one fails through the task when answer() runs.
Task<std::int64_t> AssetStore::getDownloadSizeAsync(const std::string& key) {
    sizeQueries_.push_back({key, {}});
    return sizeQueries_.back().source.task();
}

// A finished load outranks the listed size, and a key with no listed size counts as local.
std::int64_t AssetStore::remainingBytes(const std::string& key) const {
    if (downloaded_.count(key)) {
        return 0;
    }
    auto it = downloadSizes_.find(key);
    return it == downloadSizes_.end() ? 0 : it->second;
}

// Settles the query exactly once. An unknown key is reported ahead of a scripted failure for the
// same key.
void AssetStore::answer(SizeQuery& q) {
    if (!hasKey(q.key)) {
        Log::error(kTag, "download size asked for unknown key '{}'", q.key);
        q.source.setException(loadError(q.key, "the asset store has no key '" + q.key + "'"));
    } else if (auto it = failingSizes_.find(q.key); it != failingSizes_.end()) {
        Log::warn(kTag, "{}", it->second);
        q.source.setException(loadError(q.key, it->second));
    } else {
        q.source.setResult(remainingBytes(q.key));
    }
}

// ---- the frame

void AssetStore::runPhase(FramePhase phase, Engine& engine) {
    if (phase != FramePhase::EndFrame) {
        return;
    }
    // Answers and completions may start new requests: those wait for the next frame.
    auto queries = std::move(sizeQueries_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before answers
    // can add to it.
    sizeQueries_.clear();
    for (auto& q : queries) {
        answer(q);
    }
    // Iterates over a copy because a completion may append to ops_, which could invalidate
    // iterators. The copy also shares ownership, so the operations outlive the loop.
    auto ops = ops_;
    for (auto& op : ops) {
        advance(*op, engine);
    }
    // Filters the member, not the copy, so requests added during the loop survive.
    std::erase_if(ops_, [](const auto& op) { return op->isDone(); });
}

// Fixes the frame total once, so later changes to sizes or frame settings do not alter a load in
// progress. With the defaults, 2.5 MiB takes 3 + ceil(2.5 * 30) = 78 frames, and a single byte
// still adds one.
void AssetStore::start(AssetOperation& op) {
    op.started_ = true;
    auto lf = loadFrames_.find(op.key());
    int frames = lf != loadFrames_.end() ? lf->second : localFrames_;
    if (const std::int64_t bytes = remainingBytes(op.key()); bytes > 0) {
        frames +=
            std::max(1, static_cast<int>(std::ceil(static_cast<double>(bytes) / kBytesPerMB * framesPerMB_)));
    }
    op.framesTotal_ = frames;
}

void AssetStore::failOp(AssetOperation& op, const std::string& message) {
    Log::error(kTag, "{} failed: {}", op.debugName(), message);
    op.fail(loadError(op.key(), message));
}

void AssetStore::advance(AssetOperation& op, Engine& engine) {
    const bool isScene = op.kind() == AssetOperation::Kind::Scene;
    if (!op.started_) {
        // Checked on the first step rather than at the request, so a key registered in between is
        // found. The kind must match too: a scene key cannot be instantiated.
        const bool known = isScene ? isSceneKey(op.key()) : prefabs_.count(op.key()) != 0;
        if (!known) {
            failOp(op, hasKey(op.key())
                           ? "the key '" + op.key() + "' is not " + (isScene ? "a scene" : "an object asset")
                           : "the asset store has no key '" + op.key() + "'");
            return;
        }
        start(op);
    }
    if (op.sceneLoad_) {
        // The scene manager does the second half of a scene load.
        if (op.sceneLoad_->failed()) {
            failOp(op, "the scene manager could not load '" + op.key() + "'");
        } else if (op.sceneLoad_->isDone()) {
            // Marked only after the scene manager succeeds; a failed load leaves its bytes still
            // to download.
            downloaded_.insert(op.key());
            op.succeed({});
        } else {
            // Maps the manager's progress onto the upper half: 0.4 there reads as 0.7 here.
            op.progress_ = 0.5f + 0.5f * op.sceneLoad_->progress();
        }
        return;
    }
    // The starting step counts as well, so a 3-frame object asset reads 1/3, then 2/3, and is
    // built on its third step.
    if (op.framesDone_ < op.framesTotal_) {
        ++op.framesDone_;
    }
    const float share = isScene ? 0.5f : 1.0f;
    const float progress = share * static_cast<float>(op.framesDone_) / static_cast<float>(op.framesTotal_);
    // Tested before scripted failures, so a key in both sets hangs instead of failing. The cap is
    // 0.9 for an object and 0.45 for a scene. Once the script is cleared, the next step carries on
    // from the frames already counted.
    if (neverCompletes_.count(op.key())) {
        op.progress_ = std::min(progress, 0.9f * share);
        return;
    }
    if (op.framesDone_ < op.framesTotal_) {
        op.progress_ = progress;
        return;
    }
    if (auto it = failingKeys_.find(op.key()); it != failingKeys_.end()) {
        failOp(op, it->second);
        return;
    }
    if (isScene) {
        op.progress_ = share;
        SceneManager& sm = engine.scenes();
        // Registered just before loading, so the manager gets the current builder. Its progress is
        // first read on the next step.
        sm.registerScene(op.key(), scenes_.at(op.key()));
        op.sceneLoad_ = sm.loadSceneAsync(op.key());
        return;
    }
    finishInstance(op, engine);
}

void AssetStore::finishInstance(AssetOperation& op, Engine& engine) {
    GameObject* root = nullptr;
    // A copy of the roots from before the build; a builder that throws returns no root, so
    // comparing against this list is how its leftovers are found.
    const std::vector<GameObject*> rootsBefore = engine.rootObjects();
    try {
        Engine::Batch batch(engine);
        // at() throws if the key was unregistered during the load, which ends in the same failure
        // path as a throwing builder.
        root = &prefabs_.at(op.key())(engine);
    } catch (const std::exception& e) {
        // A half-built tree would linger in the scene: take away the roots the builder made.
        for (GameObject* r : engine.rootObjects()) {
            if (std::find(rootsBefore.begin(), rootsBefore.end(), r) == rootsBefore.end()) {
                engine.destroy(*r);
            }
        }
        failOp(op, "building '" + op.key() + "' threw: " + e.what());
        return;
    }
    if (root->transform().parent()) {
        Log::warn(kTag, "the builder of '{}' gave a root with a parent; instances are made without one",
                  op.key());
        root->transform().setParent(nullptr, true);
    }
    downloaded_.insert(op.key());
    // Drops records whose object is gone, so the list does not grow with every instance ever made.
    std::erase_if(made_, [](const Made& m) { return !m.root; });
    // Recorded before succeed(), so code that reacts to the result can already release the
    // instance.
    made_.push_back({Handle<GameObject>(root), op.key()});
    op.succeed(Handle<GameObject>(root));
}

// ---- release

std::size_t AssetStore::liveInstanceCount() const {
    // The handle is tested first because a destroyed object cannot be asked about its state.
    // Objects still awaiting destruction are not counted.
    return static_cast<std::size_t>(std::count_if(
        made_.begin(), made_.end(), [](const Made& m) { return m.root && !m.root->isDestroyRequested(); }));
}

bool AssetStore::release(GameObject& instance) {
    // Matches by address, so a child of an instance is not accepted in place of its root.
    auto it =
        std::find_if(made_.begin(), made_.end(), [&](const Made& m) { return m.root.get() == &instance; });
    if (it == made_.end()) {
        Log::warn(kTag, "release of '{}': not an instance made by the asset store", instance.name());
        return false;
    }
    // The entry goes when the object is gone, so a second release reads as a repeat.
    if (instance.isDestroyRequested()) {
        Log::info(kTag, "release of '{}' ({}): already being destroyed", instance.name(), it->key);
        return false;
    }
    instance.engine().destroy(instance);
    return true;
}

bool AssetStore::release(const Handle<GameObject>& instance) {
    // An empty handle cannot be matched to a record, so this path only logs, prunes dead records
    // and answers false.
    if (GameObject* go = instance.get()) {
        return release(*go);
    }
    Log::info(kTag, "release of an instance that is already destroyed");
    std::erase_if(made_, [](const Made& m) { return !m.root; });
    return false;
}

} // namespace plat

#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/sdk/ServiceJournal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace plat {

class Engine;
class Settings;

// The remote configuration stand-in. Defaults, fetch and activate each answer on a later frame.
// What the "server" holds and how the fetch ends are scripted by the settings
// (services.remoteConfig.fetchStatus: "success", "failure" or "pending"; services.remoteConfig.values:
// an object of key to value) or by the setters. Every call goes to remoteconfig.jsonl.
class RemoteConfigService : public EngineSystem {
public:
    enum class FetchStatus { Success, Failure, Pending };

    RemoteConfigService(Engine& engine, const Settings* settings);

    void setDefaults(const nlohmann::ordered_json& defaults, std::function<void()> done);
    // done(completed): the fetch task ended; a pending fetch still ends, with its status pending.
    void fetch(int cacheAgeSeconds, std::function<void(bool completed)> done);
    FetchStatus lastFetchStatus() const { return lastStatus_; }
    std::int64_t lastFetchTime() const { return lastFetchTime_; }
    void activate(std::function<void(bool changed)> done);

    // The current values: the defaults overlaid with the last activated fetch. Keys in order.
    const std::map<std::string, std::string>& allValues() const { return current_; }
    std::optional<std::string> text(const std::string& key) const;
    // The key's 64-bit whole-number reading (0 for text that is not a number).
    std::optional<std::int64_t> longValue(const std::string& key) const;

    void setServerValues(nlohmann::ordered_json values) { server_ = std::move(values); }
    void setFetchStatus(FetchStatus status) { scripted_ = status; }

private:
    static std::string asText(const nlohmann::ordered_json& v);

    Engine& engine_;
    ServiceJournal journal_;
    nlohmann::ordered_json server_ = nlohmann::ordered_json::object();
    FetchStatus scripted_ = FetchStatus::Success;
    FetchStatus lastStatus_ = FetchStatus::Pending;
    std::int64_t lastFetchTime_ = 0;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> current_;
};

} // namespace plat

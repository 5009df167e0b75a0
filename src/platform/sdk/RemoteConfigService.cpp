/*
 * Moves configuration values through stages: fetch copies server_ into fetched_, and activate lays
 * fetched_ over current_, while defaults only fill gaps in current_. Lookups read current_ alone,
 * so a fetch changes nothing for them until activate has answered. These copies happen inside the
 * later-frame callbacks, just before done is called.
 */
#include "platform/sdk/RemoteConfigService.h"

#include "platform/scene/Engine.h"
#include "platform/sdk/LaterFrame.h"
#include "platform/sdk/Settings.h"
#include "platform/time/ClockService.h"

#include <cstdlib>

namespace plat {

RemoteConfigService::RemoteConfigService(Engine& engine, const Settings* settings)
    : engine_(engine), journal_(engine.config().dataDir, "remoteconfig") {
    if (!settings) {
        return;
    }
    const std::string status = settings->getString("services.remoteConfig.fetchStatus", "success");
    // Any unknown text counts as success.
    scripted_ = status == "failure"   ? FetchStatus::Failure
                : status == "pending" ? FetchStatus::Pending
                                      : FetchStatus::Success;
    if (auto values = settings->value("services.remoteConfig.values"); values && values->is_object()) {
        server_ = *values;
    }
}

std::string RemoteConfigService::asText(const nlohmann::ordered_json& v) {
    // dump() would put quotes around a string, so strings are taken as they are; true becomes
    // "true" and 5 becomes "5".
    return v.is_string() ? v.get<std::string>() : v.dump();
}

void RemoteConfigService::setDefaults(const nlohmann::ordered_json& defaults, std::function<void()> done) {
    journal_.append({{"call", "setDefaults"}, {"defaults", defaults}});
    for (const auto& [k, v] : defaults.items()) {
        defaults_[k] = asText(v);
    }
    runOnLaterFrame(engine_, [this, done = std::move(done)] {
        for (const auto& [k, v] : defaults_) {
            // try_emplace leaves existing keys alone, so defaults that arrive late do not undo
            // activated values.
            current_.try_emplace(k, v);
        }
        if (done) {
            done();
        }
    });
}

void RemoteConfigService::fetch(int cacheAgeSeconds, std::function<void(bool completed)> done) {
    journal_.append({{"call", "fetch"}, {"cacheAgeSeconds", cacheAgeSeconds}});
    runOnLaterFrame(engine_, [this, done = std::move(done)] {
        // Read when the answer comes, so a setFetchStatus made after the call still counts.
        lastStatus_ = scripted_;
        if (scripted_ == FetchStatus::Success) {
            // Cleared so that keys the server no longer has do not linger. Any other status keeps
            // the previous fetch and its time.
            fetched_.clear();
            for (const auto& [k, v] : server_.items()) {
                fetched_[k] = asText(v);
            }
            if (auto* clock = engine_.findSystem<ClockService>()) {
                lastFetchTime_ = clock->utcNow().secondsSinceEpoch();
            }
        }
        if (done) {
            done(true);
        }
    });
}

void RemoteConfigService::activate(std::function<void(bool changed)> done) {
    journal_.append({{"call", "activate"}});
    runOnLaterFrame(engine_, [this, done = std::move(done)] {
        for (const auto& [k, v] : fetched_) {
            current_.insert_or_assign(k, v);
        }
        // True whenever fetched values exist; they are not compared with the current ones.
        const bool changed = !fetched_.empty();
        if (done) {
            done(changed);
        }
    });
}

std::optional<std::string> RemoteConfigService::text(const std::string& key) const {
    auto it = current_.find(key);
    if (it == current_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<std::int64_t> RemoteConfigService::longValue(const std::string& key) const {
    auto t = text(key);
    if (!t) {
        return std::nullopt;
    }
    // Reads leading digits only: "12abc" gives 12 and "true" gives 0. Values out of range are
    // clamped to the 64-bit limits.
    return std::strtoll(t->c_str(), nullptr, 10);
}

} // namespace plat

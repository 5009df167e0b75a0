/*
 * Journals each call, keeps reported events in memory and copies the unsent ones to a second list
 * on request.
 */
#include "platform/sdk/DeviceMetricsService.h"

#include "platform/scene/Engine.h"

namespace plat {

DeviceMetricsService::DeviceMetricsService(Engine& engine) : journal_(engine.config().dataDir, "metrics") {}

void DeviceMetricsService::reportEvent(const std::string& name, const nlohmann::ordered_json& values) {
    journal_.append({{"call", "reportEvent"}, {"name", name}, {"values", values}});
    reported_.push_back({name, values});
}

void DeviceMetricsService::sendEventsBuffer() {
    journal_.append({{"call", "sendEventsBuffer"}});
    // sent_ is a prefix of reported_, so its size marks the first unsent event: with 5 reported
    // and 3 sent, the last 2 are copied.
    sent_.insert(sent_.end(), reported_.begin() + static_cast<std::ptrdiff_t>(sent_.size()), reported_.end());
}

} // namespace plat

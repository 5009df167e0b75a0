#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/sdk/ServiceJournal.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace plat {

class Engine;

// The device-metrics stand-in: reported events are buffered until sendEventsBuffer, and every call
// goes to metrics.jsonl at once (so a kill right after a report keeps it).
class DeviceMetricsService : public EngineSystem {
public:
    struct Event {
        std::string name;
        nlohmann::ordered_json values;
    };

    explicit DeviceMetricsService(Engine& engine);

    void reportEvent(const std::string& name, const nlohmann::ordered_json& values);
    void sendEventsBuffer();

    const std::vector<Event>& reported() const { return reported_; }
    const std::vector<Event>& sent() const { return sent_; }
    std::size_t buffered() const { return reported_.size() - sent_.size(); }
    const ServiceJournal& journal() const { return journal_; }

private:
    ServiceJournal journal_;
    std::vector<Event> reported_;
    std::vector<Event> sent_;
};

} // namespace plat

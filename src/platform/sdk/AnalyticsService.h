#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/sdk/ServiceJournal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace plat {

class Engine;
class Settings;

// The event analytics stand-in. Events are kept in memory (events()) and written to
// analytics.jsonl (and shown as an "ANALYTICS" console line). The shared start-up check of the analytics and
// remote configuration services answers on a later frame with its status, "Available" unless scripted
// (services.analytics.dependencyStatus in the settings, or setDependencyStatus; "never" does not
// answer at all).
class AnalyticsService : public EngineSystem {
public:
    using Value = std::variant<std::string, std::int64_t>;
    struct Parameter {
        std::string name;
        Value value;
        bool operator==(const Parameter&) const = default;
    };
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
        bool operator==(const Event&) const = default;
    };

    static constexpr const char* kAvailable = "Available";
    static constexpr const char* kNeverAnswers = "never";

    AnalyticsService(Engine& engine, const Settings* settings);

    void checkDependencies(std::function<void(const std::string& status)> done);

    void logEvent(const std::string& name);
    void logEvent(const std::string& name,
                  const std::vector<std::pair<std::string, std::string>>& parameters);
    void logEvent(const std::string& name, const std::string& parameter, const std::string& value);
    void logEvent(const std::string& name, const std::string& parameter, std::int64_t value);

    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    void setDependencyStatus(std::string status) { status_ = std::move(status); }
    const ServiceJournal& journal() const { return journal_; }

private:
    void record(Event event);

    Engine& engine_;
    ServiceJournal journal_;
    std::string status_ = kAvailable;
    std::vector<Event> events_;
};

} // namespace plat

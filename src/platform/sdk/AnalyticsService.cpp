/*
 * Turns each logEvent overload into one Event and passes it to record, which prints it, journals
 * it and keeps it in memory. The dependency check is apart from this: it answers with the
 * configured status on a later frame.
 */
#include "platform/sdk/AnalyticsService.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/LaterFrame.h"
#include "platform/sdk/Settings.h"

namespace plat {

AnalyticsService::AnalyticsService(Engine& engine, const Settings* settings)
    : engine_(engine), journal_(engine.config().dataDir, "analytics") {
    if (settings) {
        status_ = settings->getString("services.analytics.dependencyStatus", kAvailable);
    }
}

void AnalyticsService::checkDependencies(std::function<void(const std::string& status)> done) {
    journal_.append({{"call", "checkDependencies"}});
    // The call is already journaled here, but the callback is dropped unanswered. Otherwise the
    // status is captured now, so changing it before the answer has no effect on this check.
    if (status_ == kNeverAnswers) {
        return;
    }
    runOnLaterFrame(engine_, [status = status_, done = std::move(done)] {
        if (done) {
            done(status);
        }
    });
}

void AnalyticsService::logEvent(const std::string& name) {
    record({name, {}});
}

void AnalyticsService::logEvent(const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& parameters) {
    Event e{name, {}};
    for (const auto& [k, v] : parameters) {
        // Values given as pairs stay text, so "5" is journaled as a string, whereas the integer
        // overload journals a number.
        e.parameters.push_back({k, v});
    }
    record(std::move(e));
}

void AnalyticsService::logEvent(const std::string& name, const std::string& parameter,
                                const std::string& value) {
    record({name, {{parameter, value}}});
}

void AnalyticsService::logEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    record({name, {{parameter, value}}});
}

void AnalyticsService::record(Event event) {
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    std::string line = "ANALYTICS " + event.name;
    for (const auto& p : event.parameters) {
        nlohmann::ordered_json v;
        std::visit([&v](const auto& x) { v = x; }, p.value);
        params.push_back({{"name", p.name}, {"value", v}});
        // Strings are appended as they are because dump would put quotes round them; an integer 5
        // prints as name=5.
        line += " " + p.name + "=" + (v.is_string() ? v.get<std::string>() : v.dump());
    }
    // The console line lets a run be followed by eye; the journal is the record.
    Log::line(line);
    journal_.append({{"call", "logEvent"}, {"name", event.name}, {"parameters", params}});
    // Moving the event empties it, so this must follow the uses above.
    events_.push_back(std::move(event));
}

} // namespace plat

/*
 * Converts a level-finish record to JSON text and back; reading is all or nothing, so a caller
 * gets a complete record or none.
 */
#include "services/FinishData.h"

#include "platform/assets/JsonNumber.h"
#include "platform/log/Log.h"

namespace game {

std::string FinishData::toJson() const {
    // The ordered type keeps keys in the order of insertion, so these assignments fix the layout
    // of the stored text.
    nlohmann::ordered_json j;
    j["level_number"] = level_number;
    j["level_name"] = level_name;
    j["level_count"] = level_count;
    j["time"] = time;
    j["result"] = result;
    return j.dump();
}

std::optional<FinishData> FinishData::fromJson(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // next.
    const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return std::nullopt;
    }
    // Counts and seconds are never negative; a field out of range drops the whole record.
    auto whole = [&j](const char* key) -> std::optional<int> {
        auto it = j.find(key);
        // A number written as 12.0 counts as a float and is refused without a log line, while -5
        // passes here and is logged below.
        if (it == j.end() || !it->is_number_integer()) {
            return std::nullopt;
        }
        const auto v = plat::JsonNumber::get<int>(*it, 0);
        if (!v) {
            plat::Log::error("METR_", "quit record: '{}' is out of range ({})", key, it->dump());
        }
        return v;
    };
    auto text_ = [&j](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) {
            return std::nullopt;
        }
        return it->get<std::string>();
    };
    auto number = whole("level_number");
    auto name = text_("level_name");
    auto count = whole("level_count");
    auto time = whole("time");
    auto result = text_("result");
    if (!number || !name || !count || !time || !result) {
        return std::nullopt;
    }
    // Filled by position: level_count and time are both int, so swapping them would still compile.
    return FinishData{*number, *name, *count, *time, *result};
}

} // namespace game

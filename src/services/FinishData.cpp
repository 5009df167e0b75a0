#include "services/FinishData.h"

namespace game {

std::string FinishData::toJson() const {
    nlohmann::ordered_json j;
    j["level_number"] = level_number;
    j["level_name"] = level_name;
    j["level_count"] = level_count;
    j["time"] = time;
    j["result"] = result;
    return j.dump();
}

std::optional<FinishData> FinishData::fromJson(std::string_view text) {
    const auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return std::nullopt;
    }
    auto whole = [&j](const char* key) -> std::optional<int> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer()) {
            return std::nullopt;
        }
        const auto v = it->get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) {
            return std::nullopt;
        }
        return static_cast<int>(v);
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
    return FinishData{*number, *name, *count, *time, *result};
}

} // namespace game

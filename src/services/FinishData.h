#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One level-finish report; stored as compact JSON with its keys in this order.
struct FinishData {
    int level_number = 0;
    std::string level_name;
    int level_count = 0;
    int time = 0;
    std::string result;

    std::string toJson() const;
    // Nothing when the text is not such a record (malformed JSON, a key missing or of another type, a
    // number negative or beyond an int); a number out of range is logged.
    static std::optional<FinishData> fromJson(std::string_view text);
};

} // namespace game

#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace plat {

// What a service stand-in was asked, one JSON object a line in <data folder>/<service>.jsonl. Each
// line is written and closed at once, so a kill right after a call keeps it. Without a data folder
// nothing is written.
class ServiceJournal {
public:
    ServiceJournal(const std::filesystem::path& dataFolder, std::string_view service);

    void append(const nlohmann::ordered_json& entry) const;
    const std::filesystem::path& file() const { return file_; }

    // Every readable line of a journal file; malformed lines are left out with a log line.
    static std::vector<nlohmann::ordered_json> read(const std::filesystem::path& file);

private:
    std::filesystem::path file_;
};

} // namespace plat

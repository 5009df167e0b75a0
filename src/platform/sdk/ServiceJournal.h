#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace plat {

// What a service stand-in was asked, one JSON object a line in <data folder>/<service>.jsonl. Each
// line is written and closed at once, so a kill right after a call keeps it; a line a kill cut off
// stays on its own line, never glued to the next entry. A journal over maxBytes drops its oldest
// half. A write that fails (a full disk, a folder in the way) is logged once for the journal.
// Without a data folder nothing is written.
class ServiceJournal {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    ServiceJournal(const std::filesystem::path& dataFolder, std::string_view service,
                   std::size_t maxBytes = kMaxBytes);

    void append(const nlohmann::ordered_json& entry) const;
    const std::filesystem::path& file() const { return file_; }

    // Every readable line of a journal file; malformed lines are left out with a log line.
    static std::vector<nlohmann::ordered_json> read(const std::filesystem::path& file);

private:
    bool write(const std::string& line) const;
    void trim() const;
    void failed(const std::string& why) const;

    std::filesystem::path file_;
    std::size_t maxBytes_;
    // Only what the journal knows of its file, so appending stays a const call of its service.
    mutable bool endChecked_ = false;
    mutable bool failureLogged_ = false;
};

} // namespace plat

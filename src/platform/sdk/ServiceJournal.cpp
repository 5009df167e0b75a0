#include "platform/sdk/ServiceJournal.h"

#include "platform/log/Log.h"

#include <fstream>
#include <string>

namespace plat {

ServiceJournal::ServiceJournal(const std::filesystem::path& dataFolder, std::string_view service)
    : file_(dataFolder.empty() ? std::filesystem::path() : dataFolder / (std::string(service) + ".jsonl")) {}

void ServiceJournal::append(const nlohmann::ordered_json& entry) const {
    if (file_.empty()) {
        return;
    }
    std::ofstream out(file_, std::ios::app);
    out << entry.dump() << '\n';
    if (!out) {
        Log::warn("SDK", "could not write to {}", file_.string());
    }
}

std::vector<nlohmann::ordered_json> ServiceJournal::read(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        auto entry = nlohmann::ordered_json::parse(line, nullptr, false);
        if (entry.is_discarded()) {
            Log::warn("SDK", "malformed line in {} left out", file.string());
            continue;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace plat

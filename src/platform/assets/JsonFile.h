#pragma once

#include "platform/assets/TextFile.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace plat {

// A JSON document read from a data file without a throw. When there is none, why says so in words
// for the log: the file's own reason (TextFile), "is empty", or "is not valid JSON" and where.
class JsonFile {
public:
    template <class Json = nlohmann::json>
    static std::optional<Json> read(const std::filesystem::path& file, std::string& why) {
        std::optional<std::string> text = TextFile::read(file, why);
        if (!text) {
            return std::nullopt;
        }
        if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
            why = "is empty";
            return std::nullopt;
        }
        try {
            return Json::parse(*text);
        } catch (const nlohmann::json::exception& e) {
            why = "is not valid JSON: " + std::string(e.what());
            return std::nullopt;
        }
    }
};

} // namespace plat

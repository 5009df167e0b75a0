#pragma once

#include "platform/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

// What every fuzz target shares: the input as text or JSON, a quiet log and a scratch folder for
// the readers that take files.
namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Null when the input is not JSON: the readers are fed documents, the parser has its own tests.
inline std::optional<nlohmann::json> json(const std::uint8_t* data, std::size_t size) {
    auto j = nlohmann::json::parse(text(data, size), nullptr, false);
    if (j.is_discarded()) {
        return std::nullopt;
    }
    return j;
}

// The readers log every refusal; a fuzzer would print little else.
inline const bool kQuiet = (plat::Log::setEchoToStderr(false), true);

// A folder of this process, made once and removed at exit.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("game-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratch(), ec);
        });
        return p;
    }();
    return folder;
}

inline void writeFile(const std::filesystem::path& file, std::string_view content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
}

// Stops the run as a finding when a reader breaks its own promise.
inline void check(bool promise) {
    if (!promise) {
        __builtin_trap();
    }
}

} // namespace fuzz

#pragma once

#include "platform/scene/EngineSystem.h"

#include <array>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// The crash reporter stand-in: custom keys (text to text) kept in memory and written to the log;
// on a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL) a file crash-<unix seconds>.txt in
// the data folder gets the signal and the keys, then the signal's default action ends the process.
// The file's text is prepared at each set, so the handler only calls open, write and close. The
// newest reporter owns the handlers; destroying it gives them back.
class CrashReporter : public EngineSystem {
public:
    explicit CrashReporter(std::filesystem::path dataFolder);
    ~CrashReporter() override;
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // Line breaks in keys or values are written as blanks, so each key stays one line in the file.
    void setCustomKey(std::string_view key, std::string_view value);
    std::optional<std::string> customKey(std::string_view key) const;
    const std::vector<std::pair<std::string, std::string>>& customKeys() const { return keys_; }
    // What the crash file would hold after its first line.
    std::string reportText() const;
    const std::filesystem::path& dataFolder() const { return folder_; }

private:
    static void onFatalSignal(int sig);
    void render();

    static constexpr std::array<int, 5> kSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

    std::filesystem::path folder_;
    std::string pathPrefix_; // "<folder>/crash-", fixed once made
    std::vector<std::pair<std::string, std::string>> keys_;
    // Two buffers: the handler reads the published one while the other is rewritten.
    std::array<std::string, 2> text_;
    std::atomic<int> published_{-1};
    std::array<struct sigaction, kSignals.size()> previous_{};
    CrashReporter* previousOwner_ = nullptr;
    std::unique_ptr<char[]> altStack_;
};

} // namespace plat

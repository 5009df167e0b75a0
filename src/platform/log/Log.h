#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The console log: lines to stderr, and the last lines kept in memory where tests read them.
class Log {
public:
    enum class Level { Debug, Info, Warn, Error };

    // A console line exactly as given (the game's own lines carry their tag in the text).
    static void line(std::string_view text, Level level = Level::Info);

    template <class... Args>
    static void info(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        tagged(Level::Info, tag, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void warn(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        tagged(Level::Warn, tag, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void error(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
        tagged(Level::Error, tag, fmt::format(f, std::forward<Args>(args)...));
    }

    // The lines kept in memory, oldest first (at most a few thousand).
    static std::vector<std::string> recent();
    static bool contains(std::string_view fragment);
    // The kept lines written as warnings or errors, oldest first.
    static std::vector<std::string> recentProblems();
    static void clearRecent();
    static void setEchoToStderr(bool echo);

private:
    static void tagged(Level level, std::string_view tag, const std::string& text);
};

} // namespace plat

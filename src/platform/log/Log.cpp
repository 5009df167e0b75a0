/*
 * Sends every log line through one spdlog logger to two sinks, a ring in memory and stderr; the
 * query functions read back from the ring.
 */
#include "platform/log/Log.h"

#include <memory>
#include <mutex>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace plat {

namespace {
struct Sinks {
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ring =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096);
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> err =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    Sinks() {
        // The ring keeps the bare text, so recent() returns lines as they were written; only
        // stderr shows the time.
        ring->set_pattern("%v");
        err->set_pattern("[%H:%M:%S.%e] %v");
        // The ring has to come first: clearRecent replaces the sink at index 0.
        logger = std::make_shared<spdlog::logger>("game", spdlog::sinks_init_list{ring, err});
        logger->set_level(spdlog::level::debug);
        // Warnings and errors are flushed at once, so they are not left in a buffer if the program
        // dies right after.
        logger->flush_on(spdlog::level::warn);
    }
};

Sinks& sinks() {
    // Built on first use, so logging also works from other static initialisers.
    static Sinks s;
    return s;
}

spdlog::level::level_enum toSpd(Log::Level l) {
    switch (l) {
    case Log::Level::Debug:
        return spdlog::level::debug;
    case Log::Level::Info:
        return spdlog::level::info;
    case Log::Level::Warn:
        return spdlog::level::warn;
    case Log::Level::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}
} // namespace

void Log::line(std::string_view text, Level level) {
    // The text is passed as an argument, so braces in it are not read as a format.
    sinks().logger->log(toSpd(level), "{}", text);
}

void Log::tagged(Level level, std::string_view tag, const std::string& text) {
    sinks().logger->log(toSpd(level), "{} {}", tag, text);
}

std::vector<std::string> Log::recent() {
    auto lines = sinks().ring->last_formatted();
    for (auto& l : lines) {
        // The formatter ends each line with the platform's line break.
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) {
            l.pop_back();
        }
    }
    return lines;
}

std::vector<std::string> Log::recentProblems() {
    std::vector<std::string> lines;
    // Raw messages still carry their level, which the formatted lines have lost.
    for (const auto& msg : sinks().ring->last_raw()) {
        if (msg.level >= spdlog::level::warn) {
            lines.emplace_back(msg.payload.data(), msg.payload.size());
        }
    }
    return lines;
}

bool Log::contains(std::string_view fragment) {
    for (const auto& l : recent()) {
        if (l.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Log::clearRecent() {
    // A fresh ring buffer; the stderr sink stays.
    auto& s = sinks();
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096);
    ring->set_pattern("%v");
    // The logger and s.ring must both get the new ring; otherwise new lines would go to one ring
    // while recent() reads the other.
    s.logger->sinks()[0] = ring;
    s.ring = ring;
}

void Log::setEchoToStderr(bool echo) {
    // Only the stderr sink is muted; the ring goes on collecting.
    sinks().err->set_level(echo ? spdlog::level::trace : spdlog::level::off);
}

} // namespace plat

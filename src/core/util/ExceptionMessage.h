#pragma once

#include <exception>
#include <string>

namespace game {

// The message of a caught failure, for log lines.
inline std::string exceptionMessage(const std::exception_ptr& e) {
    if (!e) {
        return {};
    }
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace game

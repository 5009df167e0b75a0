/*
 * Logs the unsupported call as a warning and returns 0, so the caller carries on.
 */
#include "playroom/common/NotImplemented.h"

#include "platform/log/Log.h"

namespace game::PlayRoom {

int NotImplemented(std::string_view className, std::string_view operation) {
    plat::Log::warn("PlayRoom", "{}::{} is not implemented", className, operation);
    return 0;
}

} // namespace game::PlayRoom

#pragma once

#include <string_view>

namespace game::PlayRoom {

// An operation of the contract that this game or host does not support: a log line naming it,
// and 0 for callers that want a number.
int NotImplemented(std::string_view className, std::string_view operation);

} // namespace game::PlayRoom

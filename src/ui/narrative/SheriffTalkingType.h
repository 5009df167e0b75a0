/*
 * The two ways the sheriff can talk, as a scoped enum with fixed values.
 */
#pragma once

namespace game {

enum class SheriffTalkingType { Thoughtful = 0, HatChecking = 1 };

} // namespace game

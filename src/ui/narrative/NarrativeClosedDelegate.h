#pragma once

#include <functional>

namespace game {

// Runs when a cloud's line ends.
using NarrativeClosedDelegate = std::function<void()>;

} // namespace game

#pragma once

#include <cstdint>

namespace game {

// Which of the three hint panels slides out of the bar.
enum class PanelType : std::int32_t { HINT_BTN = 0, HINT_SHOWN = 1, MARKET = 2 };

} // namespace game

#pragma once

namespace game {

// The sheriff's clothing per location; picks the speech window's sheriff animations.
enum class SheriffSkin { Default = 0, RadadCloth = 1 };

} // namespace game

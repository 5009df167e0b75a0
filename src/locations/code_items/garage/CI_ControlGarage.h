#pragma once

#include "platform/scene/Component.h"

namespace game {

// The scene's marker of the garage's code-item props; it has no behaviour.
class CI_ControlGarage : public plat::Component {};

} // namespace game

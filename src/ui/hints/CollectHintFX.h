#pragma once

#include "platform/scene/Component.h"

namespace game {

// The hint-collect effect. Stand-in until the hints step.
class CollectHintFX : public plat::Component {};

} // namespace game

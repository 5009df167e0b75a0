#pragma once

#include "platform/scene/Component.h"

namespace game {

// Developer test component that does nothing.
class REQTEST : public plat::Component {};

} // namespace game

#pragma once

#include "platform/scene/Component.h"

namespace plat {

// Limits drawing and touches of the subtree below its object to the object's rectangle (the
// viewport of a scroll view).
class RectMask : public Component {};

} // namespace plat

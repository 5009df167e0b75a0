#pragma once

#include "platform/scene/Component.h"

namespace game {

// One icon of the gameplay bar. Stand-in until the gameplay bar is built.
class UIItemIcon : public plat::Component {
public:
    int itemIndex = 0;
};

} // namespace game

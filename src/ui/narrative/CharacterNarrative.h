#pragma once

#include "core/SheriffSkin.h"
#include "platform/scene/Component.h"

namespace game {

// The sheriff's speech window. Stand-in until the speech window is built: it only carries the
// clothing the location sets.
class CharacterNarrative : public plat::Component {
public:
    SheriffSkin skin = SheriffSkin::Default;
};

} // namespace game

#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace game {

// The hint-collect effect: GameManager holds an inactive template; each show plays on a copy.
class CollectHintFX : public plat::Component {
public:
    // Shows a gain of addedHintsCount hints, already added to the counter.
    static void ShowFX(int addedHintsCount, std::function<void()> onFxFinished);
};

} // namespace game

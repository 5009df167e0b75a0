#pragma once

#include "interaction/goals/DigitLockRules.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <vector>

namespace game {

class ItemSafeNumBtn;

// The three-dial wall safe: it opens on the click that makes every dial show its code digit.
class ItemSafeLib : public plat::Component {
public:
    static constexpr int MAX_DIGIT = 9;

    std::vector<plat::Handle<ItemSafeNumBtn>> btns;
    plat::Handle<plat::GameObject> openedDoor;

    static constexpr std::array<int, 3> password{4, 0, 8};

    void onStarted() override;
    void btnClicked(int index);

private:
    DigitLockRules lock_{{password.begin(), password.end()}, MAX_DIGIT};
};

} // namespace game

#pragma once

#include "interaction/goals/DigitLockRules.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <vector>

namespace plat {
class Collider2D;
}

namespace game {

class ItemSafeNumBtn;

// The combination lock of the old book: four dials, and once they show the code their digits
// turn green and the handle turns the lock open.
class ItemSafeOldBook : public plat::Component {
public:
    static constexpr int MAX_DIGIT = 9;
    static constexpr float HANDLE_TURN = 600.0f;
    static constexpr float HANDLE_DUR = 2.2f;

    std::vector<plat::Handle<ItemSafeNumBtn>> btns;
    plat::Handle<plat::GameObject> openedDoor;
    plat::Handle<plat::Collider2D> safeHand;

    static constexpr std::array<int, 4> password{2, 9, 2, 9};

    bool isUnlocked() const { return isUnlocked_; }

    void onStarted() override;
    void btnClicked(int index);
    // Bound in the scene.
    void safeHandClicked();

private:
    void colourDigits(bool open);

    bool isUnlocked_ = false;
    DigitLockRules lock_{{password.begin(), password.end()}, MAX_DIGIT};
};

} // namespace game

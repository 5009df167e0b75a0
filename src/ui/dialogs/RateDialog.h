#pragma once

#include "platform/scene/Handle.h"
#include "ui/dialogs/DialogOnWire.h"
#include "ui/dialogs/RateStar.h"

#include <vector>

namespace game {

// Asks the player to rate the game; any press of its rate button counts as rated.
class RateDialog : public DialogOnWire {
public:
    std::vector<plat::Handle<RateStar>> stars;

    void show(std::function<void()> onClosed) override;
    void OnShowAnimationFinished() override;
    void RateClicked();
};

} // namespace game

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefClick;

// The ships in the clouds: whichever the player clicks is the one found there.
class CloudControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> FF_Ship;
    std::vector<plat::Handle<ItemDefClick>> _fakeShips;

    void onStarted() override;
    void RegisterShipClick(ItemDefClick* ship);
};

} // namespace game

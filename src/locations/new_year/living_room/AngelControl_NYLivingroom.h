#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The angel on the shelf takes a touch only once both wings are back on.
class AngelControl_NYLivingroom : public plat::Component {
public:
    plat::Handle<ItemDefClick> FF_Angle;
    plat::Handle<ItemDefDrag_2> _leftWing;
    plat::Handle<ItemDefDrag_2> _rightWing;

    void onStarted() override;
    void RegisterWingPlacement();

    bool isWingOn(int wing) const { return _wingOn[wing]; }

private:
    // The drop's own finish calls back before the wing counts as placed, so each wing's
    // finish is kept here.
    bool _wingOn[2] = {false, false};
};

} // namespace game

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;

// The crowbar gets at the box only once the box has been pulled out from under the table.
class GunInBoxControl : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> crowBar;

    bool isBoxMoved() const { return isBoxMoved_; }

    void onStarted() override;
    // Bound in the scene to the box's move.
    void boxMoved() { isBoxMoved_ = true; }

private:
    bool isBoxMoved_ = false;
};

} // namespace game

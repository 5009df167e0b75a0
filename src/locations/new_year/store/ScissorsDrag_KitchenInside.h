#pragma once

#include "interaction/drag/ItemDragReusable.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

namespace game {

// The scissors: dropped on a ribbon they snip and fly back; a ribbon already cut refuses them.
class ScissorsDrag_KitchenInside : public ItemDragReusable {
public:
    plat::Handle<plat::GameObject> scissor_1; // the blade that moves
    plat::Handle<plat::GameObject> scissor_2;
    plat::Action<int> OnScissorsPlaced;

    void Initialize(Location* loc) override { ItemDragReusable::Initialize(loc); }
    void placedAsDecoy() override;
    bool canPlaceInDestArea(plat::Transform*& targetTr) override;
    void ChangeTransform(plat::Transform& tr);

    bool isSnipping() const { return snipping_; }

private:
    bool snipping_ = false;
};

} // namespace game

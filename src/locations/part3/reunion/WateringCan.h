#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Handle.h"

namespace game::Part_3::_13_Reunion {

// The watering can, drawn with the water in it: the water goes with the can to the top layer
// and back, always just above the can.
class WateringCan : public ItemDefDrag_2 {
public:
    plat::Handle<plat::SpriteRenderer> water;
    plat::Handle<plat::SpriteRenderer> waterMask;

    void bringToDefLayer(plat::SpriteRenderer* sr, const std::string& defLayerName) override;
    void bringToFront(plat::Renderer* renderer) override;
    // The drag's way back to its layer after a drop elsewhere.
    void bringToCustomLayer(plat::SpriteRenderer* sr, const std::string& layerName, int sortOrder) override;

private:
    void waterWithTheCan();
};

} // namespace game::Part_3::_13_Reunion

#pragma once

#include "locations/new_year/store/Ribbon_KitchenInside.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ScissorsDrag_KitchenInside;

// The gift ribbons: each snip of the scissors cuts the ribbon at the place they were dropped.
class RibbonControl_StoreInside : public plat::Component {
public:
    plat::Handle<ScissorsDrag_KitchenInside> _scissors;
    std::vector<Ribbon_KitchenInside> _ribbons; // indexed like the scissors' places
    plat::AudioClipRef _scissorsSound;

    void onStarted() override;
    void RegisterScissorsPlacement(int ribbonIndex);
};

} // namespace game

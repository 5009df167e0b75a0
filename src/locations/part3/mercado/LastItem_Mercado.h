#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/scene/Handle.h"

namespace game {

class MarketPersonControl;
class MarketScaleControl;

// The map Waldo's mother hands over: her talk, her balance scale, her line, and the map taken
// from her end the market once.
class LastItem_Mercado : public ItemLastElementToFind {
public:
    plat::Handle<MarketScaleControl> _scaleControl;
    plat::Handle<MarketPersonControl> _personControl;

    bool isCompleted() const { return _completed; }

    void activate() override;

private:
    bool _completed = false;
};

} // namespace game

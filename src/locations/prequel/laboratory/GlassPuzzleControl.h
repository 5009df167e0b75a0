#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The broken glass figure: with both its parts back the red diamond in it shows.
class GlassPuzzleControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> redDiamond;
    bool isPart1Collected = false;
    bool isPart2Collected = false;

    void onStarted() override;
    void onPart1Placed();
    void onPart2Placed();

private:
    void check();
};

} // namespace game

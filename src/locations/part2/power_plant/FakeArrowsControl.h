#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// Three gauge needles that never rest: one turns round, two tremble.
class FakeArrowsControl : public plat::Component {
public:
    plat::Handle<plat::GameObject> arrow1;
    plat::Handle<plat::GameObject> arrow2;
    plat::Handle<plat::GameObject> arrow3;

    void onStarted() override;
};

} // namespace game

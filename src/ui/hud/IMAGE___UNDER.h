#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace game {

// The test partner of the pass-through image: it says when a press reached it.
class IMAGE___UNDER : public plat::Component, public plat::PointerHandler {
public:
    unsigned handledPointerEvents() const override { return plat::PointerEvents::Press; }
    void onPointerPressed(const plat::PointerEventData& e) override;
};

} // namespace game

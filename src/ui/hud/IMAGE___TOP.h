#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerHandler.h"
#include "ui/hud/IMAGE___UNDER.h"

#include <vector>

namespace game {

// A pass-through image: a press on it also reaches the first enabled press handler of every
// other interface object under the pointer.
class IMAGE___TOP : public plat::Component, public plat::PointerHandler {
public:
    plat::Handle<IMAGE___UNDER> imageUnder;
    std::vector<plat::Component*> clickHandlers; // refilled for every object under the pointer
    plat::Handle<plat::Component> clickBehaviour;

    IMAGE___TOP() { clickHandlers.reserve(32); }
    unsigned handledPointerEvents() const override { return plat::PointerEvents::Press; }
    void onPointerPressed(const plat::PointerEventData& e) override;
};

} // namespace game

#pragma once

#include "interaction/drag/DragSlot.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace game {

// A hook on the cell's wall the cup hangs on; the cup hanging there casts its shadow.
class ShadowCupHook : public DragSlot {
public:
    plat::Handle<plat::SpriteRenderer> _shadow; // may be unset

    void EnableShadow(bool enable) {
        if (plat::SpriteRenderer* shadow = _shadow.get()) {
            shadow->gameObject().setActive(enable);
        }
    }
};

} // namespace game

#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;

// The chick's cage: its key opens the door and lets the chick out.
class CageControl : public plat::Component {
public:
    plat::Handle<plat::SpriteRenderer> _doorClosed, _doorOpened;
    plat::Handle<ItemDefDrag_2> _chick;

    // Bound to the cage key's placement.
    void RegisterKeyPlacement();
};

} // namespace game

#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class CakeMiniGameItem;

// One step of the recipe: the ingredients it takes and the mixture shown once it is whisked.
struct CakeControlStep {
    std::vector<plat::Handle<CakeMiniGameItem>> _items;
    plat::Handle<plat::SpriteRenderer> _itemAfterWhisk;
};

} // namespace game

#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Handle.h"

namespace game {

class Girl;

// The girl to find, shown in place of the jumping girl once the rope game is won.
class ItemGirlFind : public ItemDefClick {
public:
    plat::Handle<Girl> jumpingGirl;

    void Initialize(Location* loc) override;
    void activate();
};

} // namespace game

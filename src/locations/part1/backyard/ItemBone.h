#pragma once

#include "interaction/items/ItemDefClick.h"

namespace game {

class ItemDogAndBone;

// The dog's bone: drawn by the dog's skeleton until it is collected.
class ItemBone : public ItemDefClick {
public:
    plat::Handle<ItemDogAndBone> dog;

    void Initialize(Location* loc) override;
    void actionFinished() override;

    // Bound in the scene.
    void boneIsFreeeeee();
};

} // namespace game

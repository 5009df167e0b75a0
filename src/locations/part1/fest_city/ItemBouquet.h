#pragma once

#include "interaction/drag/ItemDefDrag.h"
#include "platform/scene/Handle.h"

namespace game {

// The bouquet in the vase: ready once three flowers are in, shown once the ribbon is tied round
// them, then carried to the sweet couple.
class ItemBouquet : public ItemDefDrag {
public:
    static constexpr int FLOWERS_COUNT = 3;

    plat::Handle<plat::GameObject> flowerDestParent;
    int flowerCounter = 0;

    bool isReady() const { return isReady_; }

    void Initialize(Location* loc) override;
    void actionFinished() override;
    void addFlower();
    // The ribbon is tied: the loose flowers give way to the bouquet.
    void ribbonPlaced();

private:
    bool isReady_ = false;
};

} // namespace game

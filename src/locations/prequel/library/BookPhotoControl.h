#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

// The photo book: the first swipe opens page 1, the second page 2 with the photo; then it rests.
class BookPhotoControl : public ItemDefSwipe_2 {
public:
    plat::Handle<plat::GameObject> page_1;
    plat::Handle<plat::GameObject> page_2;
    plat::Handle<plat::GameObject> photo;
    int index = 0;

    bool isPlaced() const override { return false; }
    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The empty vase that wants three fruits; the apple lies behind the curtain, which is pulled aside
// first.
class FruitsControl : public plat::Component {
public:
    static constexpr int FRUITS = 3;
    static constexpr float CURTAIN_SHRINK = 0.45f;
    static constexpr float CURTAIN_DUR = 1.0f;

    plat::Handle<plat::GameObject> vaseContainer;
    plat::Handle<ItemDefClick> vaseFindable;
    plat::Handle<plat::GameObject> curtain;
    plat::Handle<ItemDefDrag_2> apple;

    int fruitsCount() const { return fruitsCount_; }

    void onStarted() override;
    // Bound in the scene.
    void fruitPlaced();
    void vaseCollected();
    void curtainSwiped();

private:
    int fruitsCount_ = 0;
};

} // namespace game

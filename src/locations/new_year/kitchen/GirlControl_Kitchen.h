#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class SkeletonAnimation;
}

namespace game {

class ItemDefClick;

// The girl in the kitchen, who holds the shopping list of fruits until the goal.
class GirlControl_Kitchen : public plat::Component {
public:
    enum class GirlAnimNames { click = 0, idle = 1, take_list = 2, take_list_idle = 3 };
    static const char* nameOf(GirlAnimNames n);

    plat::Handle<plat::SkeletonAnimation> _girl;
    plat::Handle<ItemDefClick> _girlClickCatcher;
    plat::Handle<ItemDefClick> _fruitListCatcher;

    void onStarted() override;
    void EnableFruitList();
    void RegisterOnGirlClicked();
    void SetIdleAnimation();
    bool listIsOut() const { return _enabled; }

private:
    void playOnce(GirlAnimNames clip);

    ClipReactions clips_;
    bool _enabled = false;
};

} // namespace game

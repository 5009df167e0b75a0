#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/render/Sprite.h"

namespace game {

// The wall clock: each click turns the minute hand half an hour on; the seventh collects it.
class ItemClock : public ItemDefClick {
public:
    static constexpr float TURN_COUNT = 6.0f;

    plat::Handle<plat::GameObject> minuteHand;
    plat::Sprite finalSprite;
    int clickCounter = 0;

    void Initialize(Location* loc) override;
    void clicked() override;
    // A drag over the clock is no wrong click.
    void touchUp(bool) override {}
};

} // namespace game

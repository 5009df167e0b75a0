#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

class ClickCatcher;
class FrameAnimation;
class ItemDefSwipe_2;

// The bedroom's goal: once everything is found the poster comes alive; two swipes uncover the book
// behind it, and a click on the book ends the visit.
class ItemLast_PreqBedroom : public ItemLastElementToFind {
public:
    plat::Handle<plat::GameObject> posterInit;
    plat::Handle<ItemDefSwipe_2> frameAnimInter;
    plat::Handle<ClickCatcher> bookOnWall;
    plat::Sprite sprite_1;
    plat::Sprite sprite_2;
    bool isAnimActive = false;
    int swipedCounter = 0;

    void Initialize(Location* loc) override;
    void activate() override;
    void posterSwiped();
    void bookClicked();

private:
    plat::Handle<FrameAnimation> frameAnimation_;
    plat::Handle<plat::SpriteRenderer> animSr_;
    bool ended_ = false;
};

} // namespace game

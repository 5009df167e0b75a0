#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemPaperTop;
class ItemRecycleBin;

// A crumpled paper: swiped, it flies into the recycle bin; past the bin's resting points it
// fades out there and goes.
class ItemPaperCrumpled : public ItemDefSwipe_2 {
public:
    static constexpr float THROW_ANIMATION = 1.3f;

    plat::Handle<ItemRecycleBin> recycleBin;
    plat::Handle<ItemPaperTop> paperTop;
    plat::Handle<plat::GameObject> destPosTr;
    bool destroyOnMoveFinish = false;

    void Initialize(Location* loc) override;
    void setPaperIndex(int i);
    void swiped(SwipeDirection dir) override { ItemDefSwipe_2::swiped(dir); }
    void actionFinished() override;
    void playActionFinishedSound() override;

private:
    plat::Routine fadeOutAndGo(plat::TweenRef fade);

    plat::Handle<plat::SpriteRenderer> sr_;
};

} // namespace game

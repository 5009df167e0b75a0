#pragma once

#include "core/run/IFindableClickItem.h"
#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"

namespace game {

class Findable;

// A click item: finds its findable, or finishes with its own sound when it has none.
class ItemDefClick : public ItemInter, public IFindableClickItem {
public:
    plat::AudioClipRef clickSound;

    Findable* findable() const { return findable_.get(); }
    plat::SpriteRenderer* sr() const override { return sr_.get(); }
    void bringToFront(plat::Renderer* renderer) override { ItemInter::bringToFront(renderer); }

    void Initialize(Location* loc) override;
    void clicked() override;
    void playActionFinishedSound() override;
    void swiped(SwipeDirection dir) override;
    void touchUp(bool isDragged) override;

    // Content starts it to show a coin: waits, shows the object and fades it in.
    plat::Routine showCoin(float waitTime);

private:
    plat::Handle<Findable> findable_;
    plat::Handle<plat::SpriteRenderer> sr_;
};

} // namespace game

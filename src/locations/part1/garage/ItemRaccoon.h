#pragma once

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;
class RaccoonMover;

// The caught raccoon: sad until it gets the banana, then happy, and found with a click.
class ItemRaccoon : public ItemDefClick, public IItemActivateable {
public:
    plat::Handle<ItemDefDrag_2> banana;
    plat::Handle<RaccoonMover> mover;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    bool isRacoonMoving = true;
    bool hasBanana = false;

    void Initialize(Location* loc) override;
    void StoppedMoving();
    void activateItemFunctionality() override;
    void clicked() override;

private:
    void animEnded(const plat::TrackEntry& entry);
    void loop(const char* clip);

    ClipReactions clips_;
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The heap of leaves: stirs when touched; the leaf blower blows it away and the boomerang under
// it shows.
class ItemLeaves : public ItemInter {
public:
    plat::Handle<ItemDefClick> boomerang;
    plat::Handle<plat::GameObject> blower;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    bool activated = false;

    void Initialize(Location* loc) override;
    void clicked() override;
    void leafBlowerActivated();

private:
    void animEnded(const plat::TrackEntry& entry);
    void play(const char* clip);

    ClipReactions clips_;
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

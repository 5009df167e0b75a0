#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The barbecue: the key opens its door, the lid opens, the fuel lights the fire and the raw
// meat, placed only on a fire, comes out cooked.
class BarbecueControl : public ItemInter {
public:
    plat::Handle<ItemInter> barbeque;
    plat::Handle<ItemDefClick> meatCollect;
    plat::Handle<ItemDefDrag_2> meatDrag;
    plat::Handle<plat::GameObject> doorOpened;
    plat::Handle<plat::GameObject> doorClosed;
    plat::Handle<plat::SkeletonAnimation> fireAnim;
    bool isFuelPoured = false;

    void Initialize(Location* loc) override;
    void keyPlaced();
    void barbOpened();
    void fuelPoured();
    void meatFried();

private:
    void playDoorSound();

    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

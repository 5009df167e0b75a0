#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class BilliesYardSounds;
class ItemDefClick;
class ItemLawnMower;

// The broken lawn mower: once every spare part is in it runs; a swipe left cuts the grass and
// uncovers the watch, a swipe back frees the watch.
class LawnMowerControl : public ItemInter {
public:
    static constexpr float MOWER_MOVE_DUR = 1.3f;
    static constexpr const char* IDLE = "turn on";
    static constexpr const char* MOVE = "animation";

    int sparePartCount = 2;
    plat::Handle<ItemDefClick> watch;
    plat::Handle<ItemLawnMower> lawnMower;
    plat::Handle<plat::GameObject> lawnMowerSr;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::GameObject> grassMask;
    glm::vec3 mowerLeftPos{0.0f};
    glm::vec3 mowerOrPos{0.0f};
    int sparePartCounter = 0;
    bool isSwipedLeft = false;

    void Initialize(Location* loc) override;
    void sparePartUsed();
    void lawnMowerSwiped(SwipeDirection dir);

private:
    plat::Routine waitForLoopSound();
    void play(plat::AudioClipRef BilliesYardSounds::*clip, bool loop);
    void setClip(const char* clip);
    void enableMower(bool on);

    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

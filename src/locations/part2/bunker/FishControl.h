/*
 * Declares the component that plays the dig and tube clips on one animation and lets a clip's end
 * decide the next step.
 */
#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The ground and the tube: the shovel digs out a coin, then the wrench opens the tube and the
// water brings a fish.
class FishControl : public plat::Component {
public:
    static constexpr const char* DIG = "1_digging";
    static constexpr const char* IDLE = "3_tube_close_idle";
    static constexpr const char* OPEN_TUBE = "4_open_tube";
    static constexpr const char* FISH_ON_WATER = "5_fish";
    static constexpr const char* FISH_IDLE = "6_fish_idle";
    static constexpr const char* WATER_IDLE = "7_water_idle";
    static constexpr const char* TUBE_IDLE = "8_tube_open_idle";

    // Hidden at start; shown when DIG ends.
    plat::Handle<ItemDefClick> coin;
    // Hidden at start; shown when FISH_ON_WATER ends.
    plat::Handle<ItemDefClick> fishFind;
    plat::Handle<ItemDefDrag_2> wrench;
    plat::Handle<plat::SkeletonAnimation> fishAnim;
    plat::Handle<plat::GameObject> ground;
    plat::AudioClipRef digSound;
    plat::AudioClipRef coinSound;
    plat::AudioClipRef waterSound;
    plat::AudioClipRef wrenchSound;
    // Gates placing the wrench; set when DIG ends, and nothing in this class clears it.
    bool isShovelAnimFinished = false;

    void onStarted() override;
    // Bound in the scene.
    void shovelPlaced();
    void wrenchPlaced();

    // For the three routines d is the length in seconds of the clip they accompany, read before
    // they start.
    plat::Routine DigSound(float d);
    plat::Routine CoinsSound(float d);
    plat::Routine WrenchSound(float d);

private:
    // Ends of clips without a branch, such as the idle loops, change nothing.
    void animEnded(const plat::TrackEntry& e);

    ClipReactions clips_;
    float durationOf(const char* clip) const;

    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

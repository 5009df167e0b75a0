/*
 * Declares an item that swaps between an idle and a click animation on one skeleton; the sound
 * methods are virtual so that a subclass can replace them.
 */
#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"

#include <string>

namespace game {

// Plays a skeletal click animation and goes back to idle; content decides what a click means.
class ItemClickPlayAnim : public ItemInter {
public:
    std::string idleAnimName = "idle";
    std::string clickAnimName = "click";
    bool disableInteractionOnAnim = false;
    plat::AudioClipRef soundAnimStarted;
    plat::AudioClipRef soundAnimEnded;

    plat::SkeletonAnimation* skAnim() const { return skAnim_.get(); }

    void onStarted() override;
    void clicked() override;
    virtual void playStartSound();
    virtual void playEndSound();

    void animEnded(plat::TrackEntry& entry);
    void clickAnimEnded();
    // Change the name between clicks: animEnded compares with the current name, so a clip started
    // under the old one would not be recognised.
    void SetWrongAnimName(const std::string& name) { clickAnimName = name; }
    void SetIdleName(const std::string& name) { idleAnimName = name; }
    void Restart();

private:
    plat::Handle<plat::SkeletonAnimation> skAnim_;
};

} // namespace game

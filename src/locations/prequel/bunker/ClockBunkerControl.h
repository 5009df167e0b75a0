#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemDefClick;

// The clock under dust and cobwebs, and the fan that blows it clean once it is set down and
// plugged in; the clock can be taken only then.
class ClockBunkerControl : public plat::Component {
public:
    static constexpr const char* IDLE_PLUG_OUT = "animation4";
    static constexpr const char* PLUG_IN = "animation1";
    static constexpr const char* BLOW = "animation2";
    static constexpr const char* IDLE = "animation3";

    plat::Handle<ItemDefClick> clock;
    plat::Handle<plat::SkeletonAnimation> fanAnim;
    plat::Handle<plat::SpriteRenderer> web;
    plat::Handle<plat::SpriteRenderer> dust;
    plat::AudioClipRef fanSound;
    plat::AudioClipRef plugInSound;

    bool isPluggedIn() const { return pluggedIn_; }

    void onStarted() override;
    // Bound to the fan's drop and to the placed fan's click.
    void fanPlaced();
    void fanClicked();

private:
    plat::Routine plugIn();

    plat::Handle<plat::AudioSource> audio_;
    ClipReactions clips_;
    bool pluggedIn_ = false;
    bool plugInEnded_ = false;
};

} // namespace game

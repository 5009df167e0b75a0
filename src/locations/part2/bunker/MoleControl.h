/*
 * Declares the switch that darkens the scene and brings out the mole, with the scene objects it
 * drives and the timing of the flicker.
 */
#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefClick;

// The light switch: the lights flicker out, and in the dark a mole digs itself out.
class MoleControl : public plat::Component {
public:
    // These strings are passed to the skeleton as clip names, so their spelling has to match the
    // animation data.
    static constexpr const char* GROUND_IDLE = "graund_idle_2";
    static constexpr const char* MOLE_DIG = "digging";
    static constexpr const char* MOLE_IDLE = "talpidae_idle";
    static constexpr float FLICKER = 0.13f;
    static constexpr int FLICKERS = 3;

    plat::Handle<ItemDefClick> mole;
    plat::Handle<plat::SkeletonAnimation> moleAnim;
    std::vector<plat::Handle<plat::GameObject>> lights;
    plat::Handle<plat::GameObject> switcherOn;
    plat::Handle<plat::GameObject> switcherOff;
    plat::Handle<plat::SpriteRenderer> indicatorGreen;
    plat::AudioClipRef lightOffSound;

    void onStarted() override;
    // Bound in the scene.
    void lightGetOff();
    void moleCollected();

private:
    // Waits one FLICKER, toggles the lights and calls itself with the next pass number until
    // FLICKERS passes are done; start it with 0.
    void flicker(int pass);

    plat::TweenRef indicatorFade_;
    ClipReactions clips_;
};

} // namespace game

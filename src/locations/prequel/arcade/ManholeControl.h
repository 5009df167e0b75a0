/*
 * Declares the component that ties the lights, the ducks and the manhole together, with the state
 * that its click handlers and walking routine share.
 */
#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <glm/glm.hpp>
#include <vector>

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class ClickCatcher;
class ItemDefClick;

// The traffic light and the ducks sitting on the manhole: at the last light they cross the street
// and the manhole is free.
class ManholeControl : public plat::Component {
public:
    static constexpr const char* DUCK_IDLE = "idle";
    static constexpr const char* DUCK_CLICK = "fake";
    static constexpr const char* DUCK_WALK_1 = "walk_1";
    static constexpr const char* DUCK_WALK_2 = "walk_2";

    plat::Handle<ItemDefClick> manHole;
    plat::Handle<ClickCatcher> lightClicker;
    plat::Handle<ClickCatcher> ducksClicker;
    // Order matters: the last entry is the one that sends the ducks off.
    std::vector<plat::Handle<plat::GameObject>> lights;
    plat::Handle<plat::SkeletonAnimation> duckAnim;
    // Speed of the first leg, in units per second; the second leg runs at half of it, 0.55 by
    // default.
    float speed = 1.1f;
    glm::vec2 duckPos_1{0.0f};
    glm::vec2 duckPos_2{0.0f};
    float finalScale = 1.0f;
    plat::AudioClipRef gooseSound;
    int lightIndex = 0;
    // Set when the walk starts and not cleared by the handlers, so the ducks cross once.
    bool isDuckGone = false;
    // Kept so that onDestroyed can kill a fade still running.
    plat::TweenRef duckFadeTween;

    void onStarted() override;
    void onDestroyed() override;
    void duckClicked();
    void trafficLightsClicked();

private:
    plat::Routine ducksWalk();
    void showLight();
    void goose();

    plat::Handle<plat::AudioSource> audio_;
    ClipReactions clips_;
};

} // namespace game

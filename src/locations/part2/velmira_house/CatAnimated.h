#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <vector>

namespace game {

// The cat clock on the wall: its tail swings with a tick and a tock, its eyes roll and its
// hands go round.
class CatAnimated : public plat::Component {
public:
    static constexpr float TAIL_ANGLE = 30.0f;
    static constexpr float SWING_DUR = 0.8f;
    static constexpr float MINUTE_ROUND = 5.0f;
    static constexpr float HOUR_ROUND = 300.0f;

    plat::Handle<plat::GameObject> tail;
    plat::Handle<plat::GameObject> arrowMin;
    plat::Handle<plat::GameObject> arrowHour;
    plat::Handle<plat::GameObject> eye1;
    plat::Handle<plat::GameObject> eye2;
    plat::AudioClipRef tikSound;
    plat::AudioClipRef takSound;
    float eye_1_start = 0.0f;
    float eye_1_end = 0.0f;
    float eye_2_start = 0.0f;
    float eye_2_end = 0.0f;

    void onStarted() override;
    void onDestroyed() override;
    void stopClock();

private:
    void rollEye(plat::GameObject* eye, float start, float end);
    void turnHand(plat::GameObject* hand, float round);

    std::vector<plat::TweenRef> tweens_;
};

} // namespace game

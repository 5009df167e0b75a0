#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class ItemDefDrag_2;

// The pump and its balloon: the balloon goes on only while the pump's handle is out in the room,
// and three strokes of the handle blow it up.
class BalloonControl : public plat::Component {
public:
    static constexpr float PUMP_SOUND_DELAY = 0.2f;
    static constexpr float STROKE_LEG = 0.2f;
    static constexpr int STROKE_LEGS = 6;

    plat::Handle<ItemDefDrag_2> balloonDrag;
    plat::Handle<plat::GameObject> pompHolder;
    float pompHolderTopPos = 0.0f;
    plat::AudioClipRef pumpSound;
    plat::SceneEvent<> onBalloonInflated;

    void onStarted() override;
    // Bound to the pump's click.
    void pompClicked();

private:
    plat::Routine pump();

    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

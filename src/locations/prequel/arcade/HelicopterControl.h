#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class ItemDefDrag_2;
class ItemInter;

// The helicopter that flies over and drops a box; caught by the parachute while it falls, the box
// swings there to be opened; uncaught, it rides the next pass.
class HelicopterControl : public plat::Component {
public:
    static constexpr float HELICOPTER_DUR = 7.5f;
    static constexpr float BOX_MOVE_DUR = 3.0f;

    plat::Handle<plat::GameObject> helicopter;
    plat::Handle<plat::GameObject> box;
    plat::Handle<ItemDefDrag_2> parachute;
    float helicopterLeftPos = 0.0f;
    float helicopterRightPos = 0.0f;
    glm::vec2 boxPosOnHelicopter{0.0f};
    float boxDropPoint = 0.0f;
    float boxGroundPoint = 0.0f;
    plat::AudioClipRef helicopterSound;
    bool isBoxFalling = false;
    bool isParachutePlaced = false;

    void onStarted() override;
    void parachutePlaced();
    void boxClicked();

private:
    plat::Routine fly();

    plat::Handle<plat::AudioSource> audio_;
    float helicopterYPos_ = 0.0f;
    float helicopterOriginScale_ = 1.0f;
    float boxOnHelicopterScale_ = 1.0f;
};

} // namespace game

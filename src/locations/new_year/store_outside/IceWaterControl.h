#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec3.hpp>

namespace plat {
class GameObject;
}

namespace game {

class ItemDefClick;

// The frozen tap: the wrench put on it turns it four times, then water runs and freezes.
class IceWaterControl : public plat::Component {
public:
    static constexpr int TURNS = 4;

    plat::Handle<plat::GameObject> wrenchToMove;
    plat::Handle<plat::GameObject> wrenchPos_2;
    plat::Handle<ItemDefClick> water;
    plat::AudioClipRef waterSound;
    plat::AudioClipRef iceSound;
    plat::AudioClipRef wrenchMoveSound;

    void onStarted() override;
    // Bound in the scene.
    void OnWrenchPlaced();

    int turnsMade() const { return turns_; }

private:
    plat::Routine turning();

    plat::Handle<plat::GameObject> waterTr_;
    glm::vec3 waterOriginScale_{1.0f};
    glm::vec3 wrenchOriginScale_{1.0f};
    float wrenchOriginRotation_ = 0.0f;
    plat::Handle<plat::AudioSource> turnSound_;
    int turns_ = 0;
    bool turning_ = false;
};

} // namespace game

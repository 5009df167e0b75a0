#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {
class FrameAnimation;
class ItemDefClick;
class ItemDefDrag_2;
} // namespace game

namespace game::Part_3::_13_Reunion {

// The tap fills the watering can; the can poured over the bed grows the flower to be taken.
class FlowerControl : public plat::Component {
public:
    static constexpr int SWING_LEGS = 6;

    plat::Handle<ItemDefClick> flowerCollect;
    plat::Handle<FrameAnimation> valveAnim;
    plat::Handle<plat::SpriteRenderer> waterStream;
    plat::Handle<ItemDefDrag_2> can_2;
    plat::Handle<plat::SpriteRenderer> waterInCan_2;
    float waterTopPos = 0.0f;
    plat::Handle<plat::GameObject> can_3;
    plat::Handle<plat::GameObject> waterInCan_3;
    glm::vec2 startEndPosCan_3{0.0f};
    plat::Handle<plat::GameObject> canStreams;
    plat::Handle<plat::GameObject> flowerPartsParent;
    plat::Handle<plat::GameObject> stem;
    float stemFinalScale = 1.0f;
    plat::Handle<plat::GameObject> flower;
    float flowerFinalScale = 1.0f;
    float fillDuration = 1.0f;
    float pourDuration = 1.2f;
    plat::AudioClipRef wateringSound;
    float waterOriginPos = 0.0f;
    plat::Handle<plat::AudioSource> wateringAudioSource;

    void onStarted() override;
    // Bound to the valve's finished event and to the can's finished event.
    void OnValveClicked();
    void OnCan_2_Placed();

private:
    void grow();
};

} // namespace game::Part_3::_13_Reunion

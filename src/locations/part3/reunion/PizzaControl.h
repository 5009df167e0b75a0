#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {
class ItemDefClick;
class ItemDefDrag_2;
} // namespace game

namespace game::Part_3::_13_Reunion {

// The pizza car out of fuel: the funnel first, then the jerry can poured through it; the car
// coughs, starts and drives off the pizza box it stood on.
class PizzaControl : public plat::Component {
public:
    static constexpr float POUR_TIME = 1.5f;
    static constexpr float CAN_BACK_TIME = 0.3f;
    static constexpr float CAR_MOVE_TIME = 1.0f;

    plat::Handle<ItemDefDrag_2> funnel;
    plat::Handle<ItemDefClick> pizza;
    plat::Handle<plat::GameObject> finalFunnel;
    plat::Handle<ItemDefDrag_2> jerryCan;
    plat::Handle<plat::GameObject> car;
    glm::vec2 carFinalPos{0.0f};
    glm::vec2 pourPos{0.0f};
    glm::vec2 startEndRotation{0.0f}; // x the start angle, y the end angle
    float carShakingValue = 0.1f;
    float carShakingTime = 0.1f;
    int loopsCount = 6;
    plat::AudioClipRef pouringSound;
    plat::AudioClipRef carSound;

    void onStarted() override;
    // Bound to the jerry can's finished event.
    void OnJerryCanPlaced();

private:
    void canBack();
    void carStarts();

    plat::Handle<plat::AudioSource> pouring_;
};

} // namespace game::Part_3::_13_Reunion

#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefClick;
class ItemInter;

// The pressure sensor: each swipe of its switch pushes the needle a third of the way to the red;
// at the top the sensor turns red and can be collected.
class SensorControl : public plat::Component {
public:
    static constexpr int STEPS_COUNT = 3;
    static constexpr float NEEDLE_DUR = 0.8f;

    plat::Handle<plat::GameObject> arrow;
    plat::Handle<ItemDefClick> sensorCollect;
    plat::Handle<ItemInter> switcher;
    plat::Handle<plat::GameObject> sensorGreen;
    plat::Handle<plat::GameObject> sensorRed;
    float arrowLeftRot = 0.0f;
    float arrowRightRot = 0.0f;
    std::optional<plat::Sprite> switch_1;
    std::optional<plat::Sprite> switch_2;
    plat::AudioClipRef switchOnSound;

    int stepsCounter() const { return stepsCounter_; }
    bool isPressureMax() const { return stepsCounter_ >= STEPS_COUNT; }

    void onStarted() override;
    // Bound in the scene.
    void switcherSwiped();
    void sensorCollected();

private:
    int stepsCounter_ = 0;
    plat::Handle<plat::SpriteRenderer> switcherSR_;
    bool switchState_ = false;
};

} // namespace game

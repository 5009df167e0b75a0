#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace plat {
class AudioSource;
}

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemInter;

// The toy car that keeps driving in with one fruit at a time: a swipe uncovers the fruit, and it
// waits at least 3 s and while a fruit is held; it stops coming once the hamster has its carrot
// and the apple is taken.
class CarControl : public plat::Component {
public:
    static constexpr float DRIVE_DUR = 1.5f;
    static constexpr float CAR_OUTSIDE_DUR = 3.0f;
    static constexpr float CAR_INSIDE_DUR = 3.0f;
    static constexpr const char* STOP = "stop";
    static constexpr const char* DRIVE = "drive";
    static constexpr const char* HAMSTER_IDLE = "idle";
    static constexpr const char* CARROT_SLOT = "Layer 8";
    static inline const std::array<std::string, 4> IDLE_FRUITS_STATE{"aple", "lemon", "carrot", "potatoes"};

    std::vector<plat::Handle<ItemDefDrag_2>> fruits;
    plat::Handle<ItemDefClick> apple;
    plat::Handle<plat::SkeletonAnimation> carAnim;
    plat::Handle<plat::SkeletonAnimation> hamsterAnim;
    plat::Handle<ItemDefClick> hamster;
    glm::vec2 startPos{0.0f};
    glm::vec2 targetPos{0.0f};
    plat::AudioClipRef carSound;
    plat::AudioClipRef hamsterSound;
    int stateIndex = 0;
    bool isFruitTouched = false;
    bool isFoodRevealedOnCar = false;
    bool isCarrotPlaced = false;
    bool isAppleCollected = false;

    void onStarted() override;
    void carSwiped() { isFoodRevealedOnCar = true; }
    void carrotPlaced();
    void appleCollected() { isAppleCollected = true; }

private:
    plat::Routine drive();
    ItemInter* carInter() const;

    plat::Handle<plat::AudioSource> audio_;
    std::string carrotAttachment_;
};

} // namespace game

#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefClick;

// The recycle bin: a swipe up knocks its cap off and lets a yellow balloon rise out of it; a
// double click on the open bin tips it over and a donut rolls out.
class ItemFestRecycle : public ItemInter {
public:
    static constexpr float BALLOON_RISE_DURATION = 1.0f;

    plat::Handle<ItemDefClick> donut;
    plat::Handle<ItemInter> yellowBalloon;
    plat::Handle<plat::GameObject> cap;
    glm::vec2 capDestPos{0.0f};  // local
    float balloonInitPos = 0.0f; // local height the balloon rises from
    float destRotation = 0.0f;
    plat::AudioClipRef metalCapSound;
    bool isOpened = false;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
    void doubleClicked() override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

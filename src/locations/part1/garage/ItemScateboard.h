#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The skateboard: a swipe left rolls it away and frees the ball under it.
class ItemScateboard : public ItemInter {
public:
    plat::Handle<ItemDefClick> ball;
    float destPosX = 0.0f;
    plat::AudioClipRef rollSound;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

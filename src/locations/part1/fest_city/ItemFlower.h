#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemBouquet;

// A flower in the bed: a swipe up makes it jump into the vase, where it counts towards the
// bouquet.
class ItemFlower : public ItemInter {
public:
    static constexpr float DUR = 0.8f;
    static constexpr float JUMP_POWER = 0.6f;

    glm::vec2 destPos{0.0f}; // local
    float destRot = 0.0f;
    plat::Handle<plat::GameObject> destParent;
    plat::Handle<ItemBouquet> bouquet;
    plat::AudioClipRef flowerPopSound;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;

private:
    void landed();
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

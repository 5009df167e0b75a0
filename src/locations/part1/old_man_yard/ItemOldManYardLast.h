#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// The goal: the garage door jumps and wobbles; a swipe raises it and a touch on the open garage
// ends the yard.
class ItemOldManYardLast : public ItemLastElementToFind {
public:
    plat::Handle<plat::GameObject> door;
    glm::vec2 doorTopPos{0.0f};
    bool swipedUp = false;

    void Initialize(Location* loc) override;
    void activate() override;
    void swiped(SwipeDirection dir) override;
    void clicked() override;

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioClip.h"

#include <glm/glm.hpp>

namespace game {

// Socks under the bed: the first swipe pushes them out (untouchable while they slide), then a
// click collects them.
class ItemClickedSocks : public ItemDefClick {
public:
    static constexpr float SLIDE_DURATION = 0.5f;

    glm::vec3 pointFinal{0.0f}; // local, after the push
    plat::AudioClipRef _swipe;
    bool isSwiped = false;

    void clicked() override;
    void swiped(SwipeDirection dir) override;
    void touchUp(bool isDragged) override;
};

} // namespace game

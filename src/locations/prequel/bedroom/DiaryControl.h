#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// The diary on its box: swiped aside, it lets the box hop down to the floor, where it opens.
class DiaryControl : public ItemDefSwipe_2 {
public:
    plat::Handle<ItemDefSwipe_2> diaryBox;
    glm::vec2 boxTargetPos{0.0f};

    void actionFinished() override;
};

} // namespace game

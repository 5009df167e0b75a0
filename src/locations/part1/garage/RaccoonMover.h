#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// The raccoon popping up at random places among the junk until it is caught; caught, it sinks
// once more and goes, leaving the sad raccoon.
class RaccoonMover : public ItemDefClick {
public:
    glm::vec2 posStart{0.0f};
    glm::vec2 posEnd{0.0f};
    float minDownPosStart = 0.0f;
    float minDownPosEnd = 0.0f;
    float moveDur = 0.4f;
    float visibleDur = 1.0f;
    float invisibleDur = 1.0f;
    plat::Action<> stoppedMovingCallback;
    bool isMoving = false;
    int soundCounter = 0;

    void Initialize(Location* loc) override;
    void clicked() override;

private:
    plat::Routine racoonAppearance();

    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game

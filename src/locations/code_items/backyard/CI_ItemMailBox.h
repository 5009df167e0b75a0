#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// The mailbox of the code-item yard: the first swipe brings the letter out, the next one slides
// the envelope with the code item out, which can be clicked once it is out.
class CI_ItemMailBox : public ItemInter {
public:
    static constexpr float LETTER_OUT_DURATION = 0.5f;
    static constexpr float ENVELOPE_OUT_DURATION = 1.0f;

    plat::Handle<ItemInter> codeItem;
    plat::Handle<plat::GameObject> letter;
    float letterDestScale = 1.0f;
    glm::vec2 destPos{0.0f};
    plat::Handle<plat::GameObject> codeItemEnvelope;
    glm::vec2 envelopeDstPos{0.0f};
    int swipeCounter = 0;

    void swiped(SwipeDirection dir) override;
};

} // namespace game

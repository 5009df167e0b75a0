#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemInter;

// One sliding board and the item behind it, which takes touches only while the board is aside.
class ItemBorder : public plat::Component {
public:
    static constexpr float dur = 0.7f;

    plat::Handle<ItemInter> hiddenItem; // may be empty
    glm::vec2 leftPos{0.0f};

    bool isOnLeft() const { return isOnLeft_; }

    void onStarted() override;
    void moveToLeft();
    void moveToOrigin();

private:
    void slideTo(glm::vec2 to, bool aside);

    glm::vec2 originPos_{0.0f};
    bool started_ = false;
    bool isOnLeft_ = false;
};

} // namespace game

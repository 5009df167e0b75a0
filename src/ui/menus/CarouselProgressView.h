#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"

namespace game {

// The dots under a carousel as the carousel drives them.
class CarouselProgressView : public plat::Component {
public:
    plat::Action<int> onElementClicked;

    virtual void Setup(int elementCount) = 0;
    virtual void SetActiveIndex(int index) = 0;
    virtual bool isClickable() const = 0;
};

} // namespace game

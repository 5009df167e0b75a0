#pragma once

#include "interaction/gestures/SwipeDirection.h"
#include "ui/tutorial/TutorialBase.h"

#include <string>

namespace game {

class ItemInter;

// Lights the band around an item and shows a hand swiping it, until the item is placed.
class TutSwipe : public TutorialBase {
public:
    using TutorialBase::startTutorial;
    plat::Routine startTutorial(ItemInter* itemToSwipe, SwipeDirection dir, std::string message,
                                float textPos);
    static const char* getHandAnimName(SwipeDirection dir);
};

} // namespace game

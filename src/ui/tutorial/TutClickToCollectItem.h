#pragma once

#include "ui/tutorial/TutorialBase.h"

#include <string>

namespace game {

class ItemInter;

// Lights an item (and its bar icon when it is findable) and waits until it is found or placed.
class TutClickToCollectItem : public TutorialBase {
public:
    using TutorialBase::startTutorial;
    plat::Routine startTutorial(ItemInter* itemInter, std::string tutText, float textPos,
                                float delayLightCircles, bool isDoubleClick);
    plat::Routine startTutorial(ItemInter* itemInter, std::string tutText, float textPos,
                                bool isDoubleClick) {
        return startTutorial(itemInter, std::move(tutText), textPos, 0.0f, isDoubleClick);
    }
};

} // namespace game

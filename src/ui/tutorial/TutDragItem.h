#pragma once

#include "ui/tutorial/TutorialBase.h"

#include <string>

namespace plat {
class GameObject;
}

namespace game {

class ItemInter;

// Lights the band of the screen between the item and its target and loops a hand that carries
// the item there, until the item is placed.
class TutDragItem : public TutorialBase {
public:
    using TutorialBase::startTutorial;
    plat::Routine startTutorial(ItemInter* itemToDrag, plat::GameObject* targetItem, std::string message);
    plat::Routine showMovingHand(plat::GameObject* trStart, plat::GameObject* trEnd);
};

} // namespace game

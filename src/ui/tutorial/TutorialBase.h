#pragma once

#include "platform/routine/Routine.h"

namespace game {

class GameManager;
class TutorialManager;

// A guided step of the tutorial: a routine run on the tutorial manager that lights its target,
// waits for the player's gesture and clears the screen again.
class TutorialBase {
public:
    virtual ~TutorialBase() = default;
    virtual plat::Routine startTutorial();

protected:
    GameManager* gm = nullptr;
    TutorialManager* tm = nullptr;
};

} // namespace game

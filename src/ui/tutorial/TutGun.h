#pragma once

#include "ui/tutorial/TutorialBase.h"

namespace game {

// Opens the shelf, then collects the gun inside it.
class TutGun : public TutorialBase {
public:
    plat::Routine startTutorial() override;
};

} // namespace game

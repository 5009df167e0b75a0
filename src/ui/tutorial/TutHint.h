#pragma once

#include "ui/tutorial/TutorialBase.h"

namespace game {

// Spends a hint on the handcuffs through their bar icon, swipes the hat away and collects them.
class TutHint : public TutorialBase {
public:
    plat::Routine startTutorial() override;
};

} // namespace game

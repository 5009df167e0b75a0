#pragma once

#include "ui/tutorial/TutorialBase.h"

namespace game {

// Crumples the paper on top, throws it into the bin and collects the bin.
class TutRecycleBin : public TutorialBase {
public:
    plat::Routine startTutorial() override;
};

} // namespace game

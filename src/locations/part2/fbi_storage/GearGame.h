#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class Collider2D;
}

namespace game {

class Gear;

// The gear lock on the entrance door: shuffled at the start, finished once every gear is home,
// by the player's clicks or by the overlay's skip.
class GearGame : public plat::Component {
public:
    std::vector<plat::Handle<Gear>> gears;
    plat::Action<> gameFinished;

    bool isFinished() const { return finished_; }

    void onStarted() override;
    void initGame();
    bool isSolved() const;
    // Added to each gear's OnClicked.
    void gearClicked();
    // The puzzle's own click area takes `enable`, the gears the opposite.
    void enableInteraction(bool enable);
    // Bound in the scene to the overlay's skip.
    void skipGame();

private:
    plat::Handle<plat::Collider2D> col_;
    bool finished_ = false;
};

} // namespace game

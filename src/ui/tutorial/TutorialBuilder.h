#pragma once

namespace plat {
class Engine;
}

namespace game {

class HintsController;
class TutorialManager;

// The tutorial's own canvas over the gameplay bar: darkening, lights, the instruction box, the
// hand, the tap button on a lit icon and the touch blockers.
class TutorialBuilder {
public:
    static constexpr int kSortingOrder = 40; // over the bar and its hint panels, under the dialogs
    static constexpr float kBarHeight = 200.0f;

    static TutorialManager& build(plat::Engine& e, HintsController* hints);
};

} // namespace game

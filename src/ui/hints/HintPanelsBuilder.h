#pragma once

namespace plat {
class Engine;
}

namespace game {

class HintsController;
class UIGamePlay;

// The hint panels, which slide up from behind the gameplay bar's panel, the full-screen catcher
// that closes them, and the controller that runs them; the bar is told of the controller.
class HintPanelsBuilder {
public:
    static constexpr float kPanelWidth = 820.0f;
    static constexpr float kPanelHeight = 240.0f;

    static HintsController& build(plat::Engine& e, UIGamePlay& bar);
};

} // namespace game

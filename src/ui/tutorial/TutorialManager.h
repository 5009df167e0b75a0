#pragma once

namespace game {

// The tutorial. Stand-in until the tutorial step.
class TutorialManager {
public:
    static void resetSingleton() {}
};

} // namespace game

#pragma once

namespace game {

// Whether the pointer is over the game interface; touches that begin there never reach items.
class OnUITouchChecker {
public:
    static bool IsPointerOverUIObject();
};

} // namespace game

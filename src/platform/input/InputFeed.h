#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace plat {

// What a backend reports of the player's devices, once per event, before the frame runs. The input
// system implements it; tests feed it directly.
class InputFeed {
public:
    virtual ~InputFeed() = default;
    // Screen pixels, origin bottom left, y up.
    virtual void pointerMoved(glm::vec2 screen) = 0;
    virtual void pointerPressed(glm::vec2 screen) = 0;
    virtual void pointerReleased(glm::vec2 screen) = 0;
    // Key names as SDL gives them ("Space", "Left", "A" ...).
    virtual void keyChanged(std::string_view key, bool down) = 0;
};

} // namespace plat

#pragma once

#include <string>

namespace game {
class LocationBuilder;
}

namespace game::PlayRoom {

class JoystickTouchInput;
class ObjectsPool;

// Pieces the arcade games' builders share.

// A pool of copies of the layout's template object, handed out under the given parent.
ObjectsPool& layoutPool(LocationBuilder& b, const std::string& name, const std::string& templ, int size,
                        const std::string& parent);

// The tap button ("Joystick") over its dark backdrop ("JoystickBackdrop"), hidden until the game
// raises it; the space bar taps it too.
JoystickTouchInput& layoutJoystick(LocationBuilder& b);

} // namespace game::PlayRoom

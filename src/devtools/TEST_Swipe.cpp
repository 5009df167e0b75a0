/*
 * Writes the name of each swipe's direction to the log.
 */
#include "devtools/TEST_Swipe.h"

#include "platform/log/Log.h"

#include <string>

namespace game {

namespace {
const char* nameOf(SwipeDirection dir) {
    switch (dir) {
    case SwipeDirection::up:
        return "up";
    case SwipeDirection::down:
        return "down";
    case SwipeDirection::right:
        return "right";
    case SwipeDirection::left:
        return "left";
    }
    // Reached for a value outside the four cases; std::string must not be built from a null
    // pointer.
    return "";
}
} // namespace

void TEST_Swipe::swiped(SwipeDirection dir) {
    plat::Log::line(std::string("dir: ") + nameOf(dir));
}

} // namespace game

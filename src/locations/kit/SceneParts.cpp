#include "locations/kit/SceneParts.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game {

SwipeDirection swipeDirectionOf(const LocationLayout& layout, const std::string& tunable) {
    const std::string d = layout.tunableText(tunable);
    if (d == "up") {
        return SwipeDirection::up;
    }
    if (d == "down") {
        return SwipeDirection::down;
    }
    if (d == "right") {
        return SwipeDirection::right;
    }
    if (d == "left") {
        return SwipeDirection::left;
    }
    throw std::runtime_error(
        fmt::format("layout {}: tunable '{}' is no direction", layout.source(), tunable));
}

} // namespace game

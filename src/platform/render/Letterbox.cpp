#include "platform/render/Letterbox.h"

#include <cmath>

namespace plat {

PixelRect Letterbox::fit(glm::ivec2 window, float aspect) {
    if (window.x <= 0 || window.y <= 0 || !(aspect > 0.0f)) {
        return {};
    }
    PixelRect r;
    if (static_cast<float>(window.x) > static_cast<float>(window.y) * aspect) {
        r.h = window.y; // wider than the game: bars left and right
        r.w = static_cast<int>(std::lround(static_cast<float>(window.y) * aspect));
    } else {
        r.w = window.x; // taller: bars above and below
        r.h = static_cast<int>(std::lround(static_cast<float>(window.x) / aspect));
    }
    r.x = (window.x - r.w) / 2;
    r.y = (window.y - r.h) / 2;
    return r;
}

} // namespace plat

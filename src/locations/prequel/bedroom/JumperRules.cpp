/*
 * Turns a touched object's tag and two heights into a contact, and elapsed time into a platform's
 * x, with no stored state.
 */
#include "locations/prequel/bedroom/JumperRules.h"

#include <cmath>

namespace game {

JumperRules::Contact JumperRules::contact(std::string_view tag, float figureY, float blockY) {
    if (tag == "Block") {
        // Equal heights count as ignored.
        return figureY > blockY ? Contact::landed : Contact::ignored;
    }
    if (tag == "Finish") {
        return Contact::finished;
    }
    if (tag == "Floor") {
        return Contact::missed;
    }
    return Contact::ignored;
}

float JumperRules::slide(float time, float speed) {
    // Time 2.5 at speed 0.5 gives t = 1.25; whole is 1, odd, so the result is 1 - 0.25 = 0.75.
    const float t = std::fabs(time * speed);
    const float whole = std::floor(t);
    const float part = t - whole;
    return static_cast<long long>(whole) % 2 == 0 ? part : 1.0f - part;
}

float JumperRules::platformX(float originX, float width, float time, float speed) {
    // With origin 1, width 2 and a slide of 0.75, x is 1 + 4 * 0.75 = 4.
    return originX + 2.0f * width * slide(time, speed);
}

} // namespace game

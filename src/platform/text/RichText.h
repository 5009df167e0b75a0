#pragma once

#include "platform/render/Color.h"

#include <string_view>
#include <vector>

namespace plat {

// Rich-text markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=NAME> (black, blue, green, orange,
// purple, red, white, yellow), </color>, <b>, </b>. Tags nest; any other text between angle
// brackets (an unknown or malformed tag) stays as text.
class RichText {
public:
    struct Char {
        char32_t value;
        int unitIndex; // in UTF-16 units of the text without its tags
        Color color;
        bool bold;
    };

    static std::vector<Char> parse(std::string_view utf8, Color baseColor, bool richText);
};

} // namespace plat

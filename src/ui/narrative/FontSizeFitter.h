#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace game {

struct FontSizeMap {
    int charsCount = 0;
    float fontSize = 0.0f;
};

// A font size by character count, from a table.
class FontSizeFitter : public plat::Component {
public:
    std::vector<FontSizeMap> fontSizeMapping;

    // The first entry whose count is at least charsCount, else the last entry; 0 for no entries.
    float GetFontSize(int charsCount) const;
};

} // namespace game

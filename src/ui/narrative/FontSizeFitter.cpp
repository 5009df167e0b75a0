/*
 * Scans the table in stored order, so rows need ascending counts for the tightest fit to win.
 */
#include "ui/narrative/FontSizeFitter.h"

namespace game {

float FontSizeFitter::GetFontSize(int charsCount) const {
    for (const FontSizeMap& m : fontSizeMapping) {
        if (m.charsCount >= charsCount) {
            return m.fontSize;
        }
    }
    return fontSizeMapping.empty() ? 0.0f : fontSizeMapping.back().fontSize;
}

} // namespace game

#pragma once

#include "platform/render/Color.h"
#include "platform/text/TextSettings.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace plat {

class Font;
class FontLibrary;

// Text laid out in a box: bidi runs (FriBidi) shaped with their direction and script (HarfBuzz),
// wrapped, aligned. Coordinates are pixels from the box's top-left corner, y down. Character
// queries are by UTF-16 unit of the text without its tags, as the game counts.
class TextLayout {
public:
    struct Glyph {
        Font* font;
        unsigned glyphId;
        glm::vec2 position; // pen position on the baseline
        Color color;
        int unitIndex; // the first UTF-16 unit of its cluster
        bool rightToLeft;
    };
    struct CharacterInfo {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;    // of its line box
        float bottom = 0.0f; // of its line box
        float baseline = 0.0f;
        int line = 0;
        bool visible = false; // draws something (not a space or a line break)
    };
    struct Line {
        float top = 0.0f;
        float baseline = 0.0f;
        float height = 0.0f;
        float left = 0.0f; // after alignment
        float width = 0.0f;
        int firstUnit = 0;
        int unitCount = 0;
    };

    static TextLayout build(const TextSettings& settings, FontLibrary& fonts);

    const TextSettings& settings() const { return settings_; }
    float fontSize() const { return fontSize_; } // the size used (best fit's choice)
    const std::string& plainText() const { return plain_; }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const std::vector<Line>& lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int characterCount() const { return static_cast<int>(chars_.size()); } // UTF-16 units
    // Character by UTF-16 unit; out-of-range indices give an empty record.
    const CharacterInfo& character(int unit) const;
    int visibleCharacterCount() const;
    float renderedWidth() const { return renderedWidth_; }
    float renderedHeight() const { return renderedHeight_; }
    bool fitsBox() const;
    // False when no font file could be read: the layout then uses estimated advances and is
    // drawn as plain labels.
    bool hasFonts() const { return hasFonts_; }
    // What the drawn pixels depend on, as one string: the texture cache's key. Made on first use
    // and kept, since a text is drawn every frame.
    const std::string& contentKey() const;

private:
    void layoutAt(float size, FontLibrary& fonts);

    TextSettings settings_;
    float fontSize_ = 0.0f;
    std::string plain_;
    std::vector<Glyph> glyphs_;
    std::vector<CharacterInfo> chars_;
    std::vector<Line> lines_;
    float renderedWidth_ = 0.0f;
    float renderedHeight_ = 0.0f;
    bool hasFonts_ = false;
    mutable std::string contentKey_;
};

} // namespace plat

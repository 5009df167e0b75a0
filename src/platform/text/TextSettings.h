#pragma once

#include "platform/render/Color.h"

#include <glm/glm.hpp>
#include <string>

namespace plat {

enum class HorizontalAlignment { Left, Center, Right, Justified };
enum class VerticalAlignment { Top, Middle, Bottom };

// Everything a text layout depends on; two equal settings give the same layout.
struct TextSettings {
    std::string text; // UTF-8, with rich-text tags when richText is on
    std::string font = "DejaVuSans";
    float fontSize = 24.0f; // pixels per em
    Color color = Color::white();
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    glm::vec2 box{0.0f}; // width and height in pixels; a width of 0 never wraps
    bool wrap = true;
    float lineSpacing = 1.0f; // times the font's line height
    bool richText = true;
    bool rightToLeft = false; // the paragraph direction; runs inside still follow their script
    // Best fit: the largest whole size in [minSize, maxSize] whose layout fits the box.
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;

    bool operator==(const TextSettings&) const = default;
};

} // namespace plat

#pragma once

#include "platform/render/RenderBackend.h"

#include <optional>
#include <string>

namespace plat {

// One call the null backend received, kept so tests can read what a frame drew and in what order.
struct DrawRecord {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    std::string text;    // Text only
    Color color;         // the text colour, or the first vertex's colour
    glm::vec2 min{0.0f}; // output pixels covered by the vertices (or the text box)
    glm::vec2 max{0.0f};
    int vertexCount = 0;
    int indexCount = 0;
    TextureId texture = 0;
    float pixelHeight = 0.0f;      // Text only
    std::optional<PixelRect> clip; // the clip in force
};

} // namespace plat

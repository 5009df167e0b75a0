#pragma once

#include "platform/render/RenderBackend.h"

#include <optional>
#include <string>
#include <vector>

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
    std::string picture;           // the picture the texture shows, if it is one
    float pixelHeight = 0.0f;      // Text only
    std::optional<PixelRect> clip; // the clip in force
    std::int32_t owner = 0;        // instance id of the component that drew it (0: none)
    // Triangles only: the vertex positions and the triangles over them, for exact hit tests.
    std::vector<glm::vec2> points;
    std::vector<int> indices;

    // The point is covered: inside the clip and inside a triangle (inside the box for text).
    bool covers(glm::vec2 p) const;
};

} // namespace plat

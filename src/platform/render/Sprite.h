#pragma once

#include "platform/render/Color.h"

#include <glm/glm.hpp>
#include <string>

namespace plat {

// A sprite by value. We have no art: a sprite is a named rectangle drawn as its picture (an emoji
// sequence, or an image file under the assets folder) fitted into it, else as a plain box of its
// colour. When imagePath names a file under the assets folder, that file fills the rectangle
// instead. The name is drawn only in the debug view.
struct Sprite {
    std::string name;
    std::string picture;            // emoji sequence or image file; empty: the box
    glm::vec2 size{100.0f, 100.0f}; // pixels
    glm::vec2 pivot{0.5f, 0.5f};    // 0..1 of the size, from the bottom left
    float pixelsPerUnit = 100.0f;
    Color color = Color::white();
    std::string imagePath; // relative to the assets folder; empty: placeholder only

    glm::vec2 worldSize() const { return size / pixelsPerUnit; }
    // Finite size, pivot and a positive pixels-per-unit.
    bool valid() const;
    bool operator==(const Sprite&) const = default;

    // A placeholder whose colour comes from its name, so neighbouring items look different.
    static Sprite placeholder(std::string name, glm::vec2 sizePixels, float pixelsPerUnit = 100.0f);
    // The small white square the platform makes at run time (4 x 4 texels).
    static Sprite white();
};

} // namespace plat

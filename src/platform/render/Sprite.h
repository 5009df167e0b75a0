#pragma once

#include "platform/render/Color.h"

#include <glm/glm.hpp>
#include <string>

namespace plat {

// A picture by value. We have no art, so a sprite is drawn as a named rectangle in its colour;
// when imagePath names a file under the assets folder, that file is drawn instead.
struct Sprite {
    std::string name;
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

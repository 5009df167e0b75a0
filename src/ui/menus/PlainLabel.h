#pragma once

#include <glm/glm.hpp>
#include <string>

namespace plat {
class Engine;
class GameObject;
class Text;
} // namespace plat

namespace game {

// A centred text that shrinks to fit its box and lets touches through, placed by the caller's size
// and position.
class PlainLabel {
public:
    static constexpr float kMinFontSize = 18.0f;

    static plat::Text& build(plat::Engine& e, plat::GameObject& parent, const char* name,
                             const std::string& words, glm::vec2 size, glm::vec2 pos, float maxSize);
};

} // namespace game

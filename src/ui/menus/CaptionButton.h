#pragma once

#include <glm/glm.hpp>
#include <string>

namespace plat {
class Button;
class Engine;
class GameObject;
class Text;
} // namespace plat

namespace game {

// The game's plain button: a light panel with its caption centred on it in dark letters, shrunk to
// fit the panel. Positioned by the caller.
class CaptionButton {
public:
    static constexpr float kMaxFontSize = 44.0f;
    static constexpr float kMinFontSize = 18.0f;

    static plat::Button& build(plat::Engine& e, plat::GameObject& parent, const std::string& name,
                               const std::string& caption, glm::vec2 size);
    // The same, anchored at anchor (0..1 of the parent) and placed at pos from it.
    static plat::Button& buildAt(plat::Engine& e, plat::GameObject& parent, const std::string& name,
                                 const std::string& caption, glm::vec2 size, glm::vec2 anchor, glm::vec2 pos);
    // The caption's text of a button built here.
    static plat::Text* captionOf(plat::Button& button);
};

} // namespace game

#pragma once

#include <string>

namespace plat {
class GameObject;
class TextMesh;
} // namespace plat

namespace game {

class LocationBuilder;

// Pieces every builder places from its layout.

// An object drawn as its layout picture, under parent (the root when empty).
plat::GameObject& pictured(LocationBuilder& b, const std::string& name, const std::string& parent = {});

// A world-space text in the object's layout box, colour, layer and order; centred.
plat::TextMesh& layoutText(LocationBuilder& b, const std::string& name, const std::string& parent,
                           float fontSize, const std::string& text = {});

// The root of a scene part hosted inside another (a game on a TV): under parent, or the scene's
// root when none.
plat::GameObject& hostedRoot(LocationBuilder& b, const std::string& name, plat::GameObject* parent);

} // namespace game

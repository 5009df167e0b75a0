#pragma once

#include <string>

namespace plat {
class TextMesh;
}

namespace game {
class LocationBuilder;
}

namespace game::PlayRoom {

// A world-space text placed by the layout: its box is the object's size, its colour the object's,
// drawn on the object's layer; centred unless told otherwise.
plat::TextMesh& layoutText(LocationBuilder& b, const std::string& name, const std::string& parent,
                           float fontSize, const std::string& text = {});

} // namespace game::PlayRoom

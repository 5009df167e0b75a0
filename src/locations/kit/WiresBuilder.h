#pragma once

#include <string>

namespace game {

class LocationBuilder;
class WiresGame;

// The wires of a wires game under its panel object: per wire i the layout's "Target<i>",
// "Socket<i>", "Rest<i>", "Wire<i>" (with collider and line) and its plug "Cap<i>".
struct WiresBuilder {
    static void build(LocationBuilder& b, WiresGame& game, const std::string& panel, int count,
                      float lineWidth, const std::string& lineLayer);
};

} // namespace game

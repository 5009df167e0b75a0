#pragma once

#include <string>

namespace game {

class LocationBuilder;
class WiresGame;

// The wires of a wires game under its panel object: per wire i the layout's "Target<i>",
// "Socket<i>", "Rest<i>", "Wire<i>" (with collider and line) and its plug "Cap<i>", as many as
// the layout has wires.
struct WiresBuilder {
    static void build(LocationBuilder& b, WiresGame& game, const std::string& panel, float lineWidth,
                      const std::string& lineLayer);
};

} // namespace game

#pragma once

namespace plat {
class Button;
class Engine;
class GameObject;
} // namespace plat

namespace game {

class MapMenu;

// The debug panel on the part chooser (screen), opened by taps on the chooser's hidden button,
// and the map screen's debug canvas with the map and location lists.
struct DebugPanelBuilder {
    static void build(plat::Engine& e, plat::GameObject& screen, plat::Button& hiddenButton, MapMenu& menu);
};

} // namespace game

#pragma once

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class MapMenu;

// The hidden debug button and panel on the part chooser (screen), and the map screen's debug
// canvas with the map and location lists.
struct DebugPanelBuilder {
    static void build(plat::Engine& e, plat::GameObject& screen, MapMenu& menu);
};

} // namespace game

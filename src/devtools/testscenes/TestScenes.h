#pragma once

#include <string>
#include <vector>

namespace plat {
class Engine;
}

namespace game {

// Small scenes that show one puzzle in a location of its own, for the tests and for looking at it
// in the window (`game --test-scene TvJumpTest`), and a room of developer test components
// (`DevToolsTest`). They are asset-store prefabs, never on a map.
struct TestScenes {
    static constexpr const char* TV_JUMP = "TvJumpTest";
    static constexpr const char* WIRES = "WiresTest";
    static constexpr const char* DEV_TOOLS = "DevToolsTest";

    static const std::vector<std::string>& names();
    static void registerAll(plat::Engine& engine);
    // Once the map screen takes clicks, loads the scene as a map would and starts its run.
    static void open(plat::Engine& engine, const std::string& name);
};

} // namespace game

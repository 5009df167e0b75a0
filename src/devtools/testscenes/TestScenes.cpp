/*
 * Ties each test scene's name to its builder and opens a scene by that name. registerAll has to
 * run before open's load, because the opener finds the scene through the asset store's key.
 */
#include "devtools/testscenes/TestScenes.h"

#include "devtools/testscenes/DevToolsTestScene.h"
#include "devtools/testscenes/TestSceneOpener.h"
#include "devtools/testscenes/TvJumpTestScene.h"
#include "devtools/testscenes/WiresTestScene.h"
#include "platform/assets/AssetStore.h"
#include "platform/scene/Engine.h"

namespace game {

const std::vector<std::string>& TestScenes::names() {
    static const std::vector<std::string> all{TV_JUMP, WIRES, DEV_TOOLS};
    return all;
}

void TestScenes::registerAll(plat::Engine& engine) {
    auto* store = engine.findSystem<plat::AssetStore>();
    // An engine without an asset store gets no test scenes, and no error is raised.
    if (!store) {
        return;
    }
    store->registerPrefab(TV_JUMP, [](plat::Engine& e) -> plat::GameObject& { return buildTvJumpTest(e); });
    store->registerPrefab(WIRES, [](plat::Engine& e) -> plat::GameObject& { return buildWiresTest(e); });
    store->registerPrefab(DEV_TOOLS,
                          [](plat::Engine& e) -> plat::GameObject& { return buildDevToolsTest(e); });
}

// The name is not checked here; one that fails to load ends in the opener's warning.
void TestScenes::open(plat::Engine& engine, const std::string& name) {
    plat::GameObject& go = engine.createObject("TestSceneOpener");
    // The opener may wait a long time for the map, and a scene change in between must not take it
    // away.
    engine.keepAcrossScenes(go);
    go.addComponent<TestSceneOpener>().sceneKey = name;
}

} // namespace game

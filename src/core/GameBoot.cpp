#include "core/GameBoot.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

namespace game {

void bootGame(plat::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.registerScene("StartScene", [](plat::Engine&) {});
    scenes.loadScene("StartScene");
}

} // namespace game

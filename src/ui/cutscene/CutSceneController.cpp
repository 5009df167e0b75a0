#include "ui/cutscene/CutSceneController.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

namespace game {

void CutSceneController::onStarted() {
    engine().scenes().loadScene(kMainScene);
}

} // namespace game

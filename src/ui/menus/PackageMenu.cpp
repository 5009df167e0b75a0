#include "ui/menus/PackageMenu.h"

#include "core/LoadingScreen.h"
#include "core/SceneLoaderFromAddressables.h"
#include "platform/log/Log.h"
#include "playroom/shell/PlayRoomScene.h"
#include "services/AnalyticsHelper.h"

namespace game {

void PackageMenu::OnPlayroomButtonClicked() {
    GameManager* gm = GameManager::shared();
    LoadingScreen* screen = gm ? gm->loadingScreen.get() : nullptr;
    if (!screen) {
        plat::Log::line("LOC__ no loading screen to open the play room behind", plat::Log::Level::Error);
        return;
    }
    if (_playroomLoad.isValid() && !_playroomLoad.isDone()) {
        return; // a second click while the room loads
    }
    _playroomLoad =
        screen->Load(std::make_shared<SceneLoaderFromAddressables>(PlayRoomScene::SCENE_NAME), true);
    AnalyticsHelper::LogPlayerEnteredPlayroom();
}

} // namespace game

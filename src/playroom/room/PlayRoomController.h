#pragma once

#include "platform/routine/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "playroom/common/PlayRoomTexts.h"

#include <vector>

namespace game {
class LoadingScreen;
}

namespace game::PlayRoom {

class IGamePlayProvider_Playroom;
class PlayRoomTV;
class PlayroomCartridge;
class RunnerGame_PlayRoom;
namespace Scripts::FloppyGame {
class FloppyGame;
}
namespace Games::Platformer {
class PlatformGame;
}
namespace Games::DuckGame {
class DucksGame;
}

// The play room: the shelf of cartridges, the console and the TV. A cartridge dropped into the
// console slides in and the TV gets ready for its game; back ejects it and turns the TV off, or,
// with the TV off, leaves for the main scene.
class PlayRoomController : public plat::Component {
public:
    static constexpr float CARTRIDGE_MOVE_DELAY = 0.3f;
    static constexpr float CARTRIDGE_MOVE_DURATION = 0.85f;
    static constexpr const char* LEAVE_SCENE = "MainScene";

    plat::Handle<PlayRoomTV> playRoomTV;
    PlayRoomTexts playRoomTexts;
    plat::Handle<LoadingScreen> _loadingScreen;
    std::vector<plat::Handle<PlayroomCartridge>> cartridges;
    plat::Handle<plat::GameObject> cartridgeConsolePosition;
    plat::Handle<Scripts::FloppyGame::FloppyGame> gameFlappy;
    plat::Handle<Games::Platformer::PlatformGame> gamePlatform;
    plat::Handle<Games::DuckGame::DucksGame> gameDucks;
    plat::Handle<RunnerGame_PlayRoom> radadRunGame;

    PlayroomCartridge* CurrentCartridge() const { return _currentCartridge.get(); }
    bool IsLeaving() const { return _leave.isValid(); }

    void onStarted() override;
    void OnCartridgePlaced(PlayroomCartridge& cartridge);
    void OnBackClicked();
    // The game on a cartridge of this type, or null for a type the room does not serve.
    IGamePlayProvider_Playroom* GameFor(PlayroomCartridge& cartridge) const;

private:
    plat::Handle<PlayroomCartridge> _currentCartridge;
    plat::Task<void> _leave;
};

} // namespace game::PlayRoom

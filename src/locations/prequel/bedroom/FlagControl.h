#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemJoyStick;
class MiniGame;
class PlatformsJumperGame;

// The bedroom's console: the first cartridge put in runs the TV jump game, the second the platform
// jumper, whose flag lands by the TV. A cartridge is refused while a game runs.
class FlagControl : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> cartridge_1;
    plat::Handle<ItemDefDrag_2> cartridge_2;
    plat::Handle<plat::GameObject> cartridgeOnConsole;
    plat::Handle<ItemDefClick> flag;
    plat::Handle<plat::GameObject> tv;
    plat::Handle<MiniGame> miniGame;
    plat::Handle<ItemJoyStick> joyStick;
    plat::Handle<plat::GameObject> titlesScreen;
    plat::Handle<PlatformsJumperGame> jumperGame;
    plat::Handle<plat::GameObject> currentGame;
    bool isConsoleBusy = false;
    int gameIndex = 0;

    void onStarted() override;
    void onCartridgePlaced();
    void turnOn();
    void turnOff();
    void OnGameFinished();

private:
    plat::Routine tvRoutine();
};

} // namespace game

#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

class ItemDefDrag_2;

// The rolled paper: a tap opens it for 3 s, and only tape keeps it open.
class PaperWormController : public plat::Component {
public:
    static constexpr float OPEN_SECONDS = 3.0f;

    plat::Handle<ItemDefDrag_2> tape;
    plat::Handle<plat::GameObject> paperClosedState;
    plat::Handle<plat::GameObject> paperOpenedState;
    bool isPaperOpened = false;
    bool isTapePlaced = false;

    void onStarted() override;
    void paperClicked();
    void tapePlaced();

private:
    plat::Routine closeAgain();
    void show(bool opened);
};

} // namespace game

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class GameObject;
}

namespace game {

class CI_Collectable;
class CI_MiniGame;
class ClickCatcher;
class ItemDefDrag_2;
class ItemDefSwipe_2;

// The forest code-item chain: the lamp lights the box, the swiped box jumps forward, its click
// shows the closed puzzle, which opens the plank board; the code item's click closes it.
class CI_ControlForest : public plat::Component {
public:
    plat::Handle<plat::GameObject> gameClosedScreen;
    plat::Handle<CI_MiniGame> game;
    plat::Handle<ItemDefDrag_2> lamp;
    plat::Handle<ItemDefSwipe_2> chestBack;
    plat::Handle<ClickCatcher> chestFront;
    glm::vec2 chestFrontPos{0.0f};
    plat::Handle<CI_Collectable> codeItem;

    void onStarted() override;
    void lampPlaced();
    void chestSwipedDown();
    void chestClicked();
    void openGame();
    void codeItemCollected();
};

} // namespace game

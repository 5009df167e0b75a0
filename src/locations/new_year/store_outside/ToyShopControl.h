#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

class ClickCatcher;
class ItemDefClick;
class MiniGameUI;

// The toy shop's sign opens a shop window whose toys are put back on their places; with every toy
// placed (or the puzzle skipped) the window closes on the toy to find.
class ToyShopControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> toyShopCollect;
    plat::Handle<plat::GameObject> puzzleGame;
    plat::Handle<ClickCatcher> labelAboveDoor;
    plat::Handle<MiniGameUI> miniGameUI;
    int itemToCollectInPuzzle = 3;

    void onStarted() override;

    // Bound in the scene.
    void OnLabelAboveDoorClicked();
    void CloseGame();
    void OnItemPlaced();
    void CheckForGameOver();

    bool isGameOver() const { return isGameOver_; }
    int itemsCollected() const { return itemCollectCounter_; }

private:
    int itemCollectCounter_ = 0;
    bool isGameOver_ = false;
};

} // namespace game

/*
 * Swaps the shop sign for the puzzle on a click and counts placed toys until itemToCollectInPuzzle
 * is reached. Both that path and the skip callback set isGameOver_ before calling CloseGame, which
 * reads the flag to tell a finished puzzle from one merely closed.
 */
#include "locations/new_year/store_outside/ToyShopControl.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/GameObject.h"

namespace game {

void ToyShopControl::onStarted() {
    setShown(toyShopCollect, false);
    if (MiniGameUI* ui = miniGameUI.get()) {
        // The callback may run later, so it holds a handle and tests it before each use of the
        // component.
        plat::Handle<ToyShopControl> self(this);
        ui->onSkipClicked.add([self] {
            if (!self || self->isGameOver_) {
                return;
            }
            self->isGameOver_ = true;
            self->itemCollectCounter_ = self->itemToCollectInPuzzle;
            self->CloseGame();
        });
    }
}

void ToyShopControl::OnLabelAboveDoorClicked() {
    setShown(puzzleGame, true);
    setShown(labelAboveDoor, false);
}

void ToyShopControl::OnItemPlaced() {
    ++itemCollectCounter_;
    CheckForGameOver();
}

void ToyShopControl::CheckForGameOver() {
    if (isGameOver_ || itemCollectCounter_ < itemToCollectInPuzzle) {
        return;
    }
    isGameOver_ = true;
    CloseGame();
}

void ToyShopControl::CloseGame() {
    setShown(puzzleGame, false);
    setShown(labelAboveDoor, true);
    if (ClickCatcher* sign = labelAboveDoor.get()) {
        // Closed unfinished, the sign stays clickable and the counter keeps its value; once
        // finished, the sign is shown but no longer reacts.
        sign->enableInteraction(!isGameOver_);
    }
    setShown(toyShopCollect, isGameOver_);
}

} // namespace game

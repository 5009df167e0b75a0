#pragma once

#include "locations/code_items/forest/CI_GameLogic.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurve.h"

#include <memory>
#include <vector>

namespace plat {
class GameObject;
}

namespace game {

class CI_BearControl;
class CI_Collectable;
class CI_GamePlank;
class ClickCatcher;
class MiniGameUI;

// The plank-fill board: planks dragged onto a 5 x 5 board snap to the cell under them where they
// fit; with the board full and every plank on its own cell the code item fades in. The overlay's
// skip flies the planks to their cells, its restart returns them.
class CI_MiniGame : public plat::Component {
public:
    plat::Handle<CI_Collectable> codeItem;
    std::vector<plat::Handle<CI_GamePlank>> planks;
    plat::Handle<CI_BearControl> bearControl;
    plat::Handle<plat::GameObject> bgTileStart;
    // The board's drawn cells: an open cell, and one filled from the start (no plank goes there).
    plat::Handle<plat::GameObject> boardCell;
    plat::Handle<plat::GameObject> boardBlock;
    plat::Handle<plat::GameObject> bgTileEnd;
    std::vector<int> solution;
    plat::Handle<plat::GameObject> planksCenter;
    plat::AnimationCurve planksMove1;
    plat::AnimationCurve planksMove2;
    plat::Handle<ClickCatcher> gameCloser;
    plat::Handle<MiniGameUI> miniGameUI;
    float length = 0.4f;

    std::vector<plat::Handle<plat::GameObject>> bgTiles;
    int prevInd = -1;
    std::vector<int> shadedTilesIndices;
    bool isSkipEnableCalled = false;

    const CI_GameLogic* logic() const { return logic_.get(); }
    bool isInited() const { return isInited_; }
    bool isSolved() const { return isSolved_; }

    void openGame();
    void closeGame();
    void resetGame();
    void SkipGame();
    void restartClicked();
    void EnableCollectableItem();

    // The cell under the plank's pivot, -1 off the board.
    int calculatePlankPosOnBoard(const CI_GamePlank& plank) const;

private:
    void init();
    void plankTouched(CI_GamePlank* plank);
    void plankDragged(CI_GamePlank* plank);
    void plankReleased(CI_GamePlank* plank);
    void removeHighlights();
    void killPlankTweens();
    void flyToSolution(CI_GamePlank& plank, int cell, float maxD);
    void enablePlanks(bool enabled);
    bool isOnSolution() const;

    std::unique_ptr<CI_GameLogic> logic_;
    bool isInited_ = false;
    bool isSolved_ = false; // the code item shown this round
};

} // namespace game

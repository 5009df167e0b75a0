#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class MiniGameUI;
class TanShape;

// The tangram board: each slot takes one piece at a time; the figure is complete when every slot
// holds its true piece. It completes once: what is placed afterwards changes nothing.
class TangramGame : public plat::Component {
public:
    static constexpr float SKIP_STEP = 0.05f;

    std::vector<plat::Handle<TanShape>> shapesTrue;
    std::vector<plat::Handle<TanShape>> shapesFake;
    plat::Handle<MiniGameUI> hintUI;
    plat::Action<> onGameFinished;

    std::vector<bool> isBusy;
    int curState = 0;
    int solvedState = 0;

    bool isFinished() const { return isFinished_; }

    void onStarted() override;
    void setUpShape(TanShape& shape, int shapeIndex, int placeIndex, bool isPartOfPuzzle);
    void onShapeTouchDown(TanShape* shape);
    void onShapePlaced(TanShape* shape);
    void onShapeTouchUpOutside(TanShape*) {}
    void OnRestartClicked();
    void OnSkipClicked();
    void hideTrueShapes();

private:
    void enableShapes(bool enable);

    bool isFinished_ = false;
};

} // namespace game

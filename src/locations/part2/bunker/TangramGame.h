#pragma once

#include "locations/part2/bunker/TangramLogic.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class MiniGameUI;
class TanShape;

// The tangram board as the player sees it: its rules are TangramLogic's (each slot takes one piece
// at a time; the figure is complete when every slot holds its true piece, once); this moves the
// pieces, switches them off once the figure is complete, and restarts and skips on the overlay.
class TangramGame : public plat::Component {
public:
    static constexpr float SKIP_STEP = 0.05f;

    std::vector<plat::Handle<TanShape>> shapesTrue;
    std::vector<plat::Handle<TanShape>> shapesFake;
    plat::Handle<MiniGameUI> hintUI;
    plat::Action<> onGameFinished;

    const TangramLogic& logic() const { return logic_; }
    bool isFinished() const { return logic_.isFinished(); }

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

    TangramLogic logic_{0};
};

} // namespace game

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class MiniGameUI;
class VertexGame;

// Joins the board's overlay to the board: a paid skip solves it; once solved the skip button
// takes no more presses, so none is spent on a board already won.
class BacteriaControl : public plat::Component {
public:
    plat::Handle<VertexGame> game;
    plat::Handle<MiniGameUI> miniUI;

    void onStarted() override;
    void OnSkipClicked();
    void OnGameFinished() {}
};

} // namespace game

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// Black bars above and below the view while the projector is dark.
class BlackCanvasForBunker : public plat::Component {
public:
    plat::Handle<plat::GameObject> topPanel;
    plat::Handle<plat::GameObject> bottomPanel;

    void onStarted() override;
    // Bound in the scene.
    void hideCanvas();
};

} // namespace game

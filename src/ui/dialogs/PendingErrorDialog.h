#pragma once

#include "platform/scene/Component.h"

namespace plat {
class Engine;
}

namespace game {

// The error dialog for a scene that could not be built. The main scene comes back first, so the
// dialog waits, kept across scenes, until the dialog hub and the asset loader are there again;
// then it is shown once and the waiting object goes.
class PendingErrorDialog : public plat::Component {
public:
    // At most one waits, however many scenes failed meanwhile.
    static void request(plat::Engine& engine);

    void onFrame() override;
};

} // namespace game

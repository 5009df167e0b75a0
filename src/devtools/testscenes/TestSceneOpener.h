#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

#include <string>

namespace game {

// Waits for the map screen to take clicks, then loads its scene and starts it as a location of
// the default map, as a map icon would.
class TestSceneOpener : public plat::Component {
public:
    std::string sceneKey;

    void onStarted() override;

private:
    plat::Routine openWhenMapReady();
};

} // namespace game

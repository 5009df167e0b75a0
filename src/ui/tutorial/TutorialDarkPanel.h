#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>

namespace plat {
class RectTransform;
}

namespace game {

// The tutorial's darkening: four dark bands around the lit spot (the light circle over a scene
// object, else the light band, else the interface light circle), so what is lit stays bright and
// touchable; the whole screen when nothing is lit.
class TutorialDarkPanel : public plat::Component {
public:
    plat::Handle<plat::RectTransform> sceneLight;
    plat::Handle<plat::RectTransform> bandLight;
    plat::Handle<plat::RectTransform> uiLight;
    std::array<plat::Handle<plat::RectTransform>, 4> bands; // below, above, left, right

    void onFrame() override;
    // Lays the bands out around the lit spot now.
    void layout();
};

} // namespace game

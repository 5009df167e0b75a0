#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Action.h"

#include <glm/glm.hpp>

namespace game {

// The radiation sign the player moves over the meter's picture: it pulses while it waits, and
// tells the meter when it is pressed, moved and let go.
class RadiationSign : public ItemDefDrag_2 {
public:
    static constexpr float PULSE = 1.15f;
    static constexpr float PULSE_DUR = 0.45f;

    plat::Action<> OnTouchedDown;
    plat::Action<glm::vec3> OnDrag;
    plat::Action<bool> OnTouchedUp;

    void onStarted() override;
    void touchDown() override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;
    void makeScaleAnim();
};

} // namespace game

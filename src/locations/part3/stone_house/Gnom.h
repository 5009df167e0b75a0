#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefDrag_2;

// The gnome without his hat shakes with cold when touched; with the hat on he keeps still.
class Gnom : public plat::Component {
public:
    static constexpr float SHAKE_X = 0.1f;
    static constexpr float SHAKE_LEG = 0.1f;
    static constexpr int SHAKE_LEGS = 4;

    plat::Handle<ItemDefDrag_2> _hat;

    void onStarted() override;
    void onPointerDown() override;

private:
    glm::vec3 _initialGnomPosition{0.0f};
};

} // namespace game

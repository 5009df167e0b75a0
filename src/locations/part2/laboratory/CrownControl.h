#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

class ItemDefClick;

// The laboratory's title board: a double click tilts it and frees the crown behind it.
class CrownControl : public plat::Component {
public:
    static constexpr float TILT = -22.0f; // degrees
    static constexpr float TILT_DUR = 0.7f;

    plat::Handle<plat::GameObject> title;
    plat::Handle<ItemDefClick> crown;

    // Bound in the scene.
    void titleDoubleCLicked();
};

} // namespace game

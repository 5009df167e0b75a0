#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class GameObject;
}

namespace game {

// What a scene switches on an event without code of its own (a door drawn open, a flap swung
// away): bound to the event, apply shows and hides the objects it lists.
class ObjectSwitch : public plat::Component {
public:
    std::vector<plat::Handle<plat::GameObject>> show;
    std::vector<plat::Handle<plat::GameObject>> hide;

    // Bound in the scene.
    void apply();
    // Makes apply callable by name; a builder calls it before binding.
    static void registerOperations();
};

} // namespace game

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class GameObject;
}

namespace game {

class ItemDefDrag_2;
class ItemShelf_2;

// The middle shelf, stuck half open: the crowbar forces it open to what lies inside.
class MushroomControl : public plat::Component {
public:
    plat::Handle<ItemShelf_2> midShelf;
    plat::Handle<plat::GameObject> shelfInnerPart;
    glm::vec2 openStatePos_1{0.0f};
    glm::vec2 openStatePos_2{0.0f};
    plat::Handle<ItemDefDrag_2> crowbar;

    void onStarted() override;
    void crowbarPlaced();

private:
    void placeOpened(glm::vec2 pos);
};

} // namespace game

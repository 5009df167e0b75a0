#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemDefDrag_2;

// The corroded spot: the remover poured on it eats the rust off the bottle hidden beneath.
class RustRemoveControl : public plat::Component {
public:
    plat::Handle<plat::GameObject> rustRemover;
    plat::Handle<plat::SpriteRenderer> rust;
    plat::Handle<plat::GameObject> liquidLine;
    plat::Handle<ItemDefDrag_2> bottle_5;
    glm::vec2 removerSpillPos{0.0f};
    float removerSpillRotation = 0.0f;

    void onStarted() override;
    void rustRemoverPlaced();

private:
    plat::Routine spill();
};

} // namespace game

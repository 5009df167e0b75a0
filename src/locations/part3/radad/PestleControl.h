#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemInter;

// The mortar: greens put in are ground by the pestle until they have turned, and what they make
// can be taken.
class PestleControl : public plat::Component {
public:
    static constexpr float STROKE = 0.2f;
    static constexpr int STROKES = 8;
    static constexpr float TURN = 1.6f;

    plat::Handle<ItemInter> pestleFindable;
    plat::Handle<plat::GameObject> pestle;
    plat::Handle<plat::SpriteRenderer> greensFull;
    plat::Handle<plat::SpriteRenderer> greensFermented;
    glm::vec2 startPos{0.0f}; // local
    glm::vec2 endPos{0.0f};

    // Bound to the greens' finish.
    void OnGreensPlacedInCup();
};

} // namespace game

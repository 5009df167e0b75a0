#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefDrag_2;
class LampPreqLibrary;

// The bust's broken nose: it can be picked up only in the lamp's light (the lamp on the left) and
// stays on the bust only once the glue is on it.
class NoseControl : public plat::Component {
public:
    plat::Handle<LampPreqLibrary> lamp;
    plat::Handle<ItemDefDrag_2> glue;
    plat::Handle<ItemDefDrag_2> nose;
    plat::Handle<plat::SpriteRenderer> glueOnBust;
    glm::vec2 glueStartPos{0.0f};
    glm::vec2 glueEndPos{0.0f};

    void onStarted() override;
    void gluePlaced();
};

} // namespace game

#pragma once

#include "interaction/goals/ItemSafeNumBtn.h"
#include "platform/scene/Handle.h"

namespace plat {
class TextMesh;
}

namespace game {

// A digit button of the wall safe's lock, its digit drawn in the scene.
class BunkerSafeDigit : public ItemSafeNumBtn {
public:
    plat::Handle<plat::TextMesh> digitText;

    void UpdateState() override;
};

} // namespace game

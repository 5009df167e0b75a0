#pragma once

#include "interaction/goals/ItemSafeNumBtn.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

#include <vector>

namespace game {

// A wheel of the door's lock: it shows a symbol instead of a digit.
class HookSafeBtn : public ItemSafeNumBtn {
public:
    std::vector<plat::Sprite> symbolsSprites;
    plat::Handle<plat::SpriteRenderer> sr;

    int symbolsCount() const { return static_cast<int>(symbolsSprites.size()); }

    void Setup(int ind, int initValue, int maxIndexValue) override;
    void UpdateState() override;
};

} // namespace game

/*
 * Draws a wheel's current number as a sprite by using it as an index into symbolsSprites.
 */
#include "locations/part3/battle/HookSafeBtn.h"

#include "platform/scene/GameObject.h"

namespace game {

void HookSafeBtn::Setup(int ind, int initValue, int maxIndexValue) {
    sr = gameObject().getComponent<plat::SpriteRenderer>();
    ItemSafeNumBtn::Setup(ind, initValue, maxIndexValue);
}

void HookSafeBtn::UpdateState() {
    ItemSafeNumBtn::UpdateState();
    plat::SpriteRenderer* r = sr.get();
    const int n = CurrentNumber();
    // A number without a sprite leaves the previous symbol showing.
    if (r && n >= 0 && n < symbolsCount()) {
        r->setSprite(symbolsSprites[static_cast<std::size_t>(n)]);
    }
}

} // namespace game

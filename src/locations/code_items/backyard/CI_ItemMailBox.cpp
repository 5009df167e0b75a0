/*
 * Steps through its two stages by counting swipes, whatever their direction. The second stage
 * hands interaction over from the mailbox to the code item.
 */
#include "locations/code_items/backyard/CI_ItemMailBox.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CI_ItemMailBox::swiped(SwipeDirection) {
    auto& tweens = engine().tweens();
    if (swipeCounter == 0) {
        if (plat::GameObject* l = letter.get()) {
            tweens.moveLocal(*l, {destPos, 0.0f}, LETTER_OUT_DURATION);
            tweens.scale(*l, letterDestScale, LETTER_OUT_DURATION);
        }
    } else if (plat::GameObject* envelope = codeItemEnvelope.get()) {
        // The callback holds a copy of the handle and not the mailbox, so an item that is gone
        // when the slide ends is simply passed over.
        plat::Handle<ItemInter> item = codeItem;
        tweens.moveLocal(*envelope, {envelopeDstPos, 0.0f}, ENVELOPE_OUT_DURATION).onComplete([item] {
            if (ItemInter* i = item.get()) {
                i->enableInteraction(true);
            }
        });
        enableInteraction(false);
        if (plat::GameObject* l = letter.get()) {
            if (auto* sr = l->getComponent<plat::SpriteRenderer>()) {
                sr->setSortingOrder(2);
            }
        }
    }
    ++swipeCounter;
}

} // namespace game

/*
 * Leads the wine puzzle through two gates. Each flower fills the next slot, and the fourth sets
 * isBarrelFilled, which the placing condition on the press waits for. Placing the press runs the
 * stream, the wine level and the press in step, and the end of the press's move makes the bottle
 * clickable.
 */
#include "locations/part3/cellar/WineControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void WineControl::onStarted() {
    if (ItemDefDrag_2* p = press.get()) {
        plat::Handle<WineControl> self(this);
        p->additionalConditionForPlacing.add([self] { return self && self->isBarrelFilled; });
    }
}

void WineControl::OnFlowerPlaced() {
    // Flowers beyond the slots are not counted, so slots needs at least TOTAL_FLOWERS_COUNT
    // entries for the barrel to fill.
    if (flowersCounter >= static_cast<int>(slots.size())) {
        return;
    }
    if (plat::SpriteRenderer* slot = slots[static_cast<std::size_t>(flowersCounter)].get()) {
        slot->setSprite(fullSlot);
        plat::GameObject& go = slot->gameObject();
        const glm::vec3 s = go.transform().localScale();
        // The slot shrinks to 0.8 of its own scale and springs back to it; the scale is read first
        // so that the tween ends on the exact original.
        go.transform().setLocalScale(s * SLOT_POP_SCALE);
        engine().tweens().scale(go, s, SLOT_POP).setEase(plat::Ease::OutBack, SLOT_OVERSHOOT);
    }
    flowersCounter += 1;
    if (flowersCounter == TOTAL_FLOWERS_COUNT) {
        isBarrelFilled = true;
    }
}

void WineControl::OnPresPlaced() {
    auto& tweens = engine().tweens();
    SoundManager::PlaySound(waterSound, 1.0f);
    if (plat::GameObject* s = stream.get()) {
        s->setActive(true);
        tweens.scaleY(*s, streamTopScale, PRESS_DURATION).setEase(plat::Ease::Linear);
    }
    if (plat::GameObject* w = wine.get()) {
        tweens.moveLocalY(*w, winTopPos, PRESS_DURATION).setEase(plat::Ease::Linear);
    }
    plat::Handle<WineControl> self(this);
    // Shared by the tween's end and the case with no moving part, so the bottle can be taken
    // either way.
    auto pressed = [self] {
        WineControl* c = self.get();
        if (!c) {
            return;
        }
        if (ItemDefClick* bottle = c->wineBottle.get()) {
            bottle->enableInteraction(true);
        }
        if (plat::GameObject* s = c->stream.get()) {
            s->setActive(false);
        }
    };
    plat::GameObject* moving = pressMoving.get();
    if (!moving) {
        pressed();
        return;
    }
    const glm::vec3 p = moving->transform().localPosition();
    // Starts from the top wherever the part stood. All three tweens are linear over
    // PRESS_DURATION, so the stream is hidden as the wine reaches its top.
    moving->transform().setLocalPosition({p.x, pressTopPos, p.z});
    tweens.moveLocalY(*moving, pressDownPos, PRESS_DURATION).setEase(plat::Ease::Linear).onComplete(pressed);
}

} // namespace game

/*
 * Steps the player through building a snowman. Double clicks bring out first the body ball and
 * then the head, placing the body rearms the pile, and the placed parts are counted until the
 * finished snowman replaces the half-built one. onStarted wires the conditions between items,
 * while the other methods answer scene events.
 */
#include "locations/new_year/store_outside/SnowmanControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace game {

void SnowmanControl::onStarted() {
    plat::Handle<SnowmanControl> self(this);
    if (ItemInter* body = snowballDragBody.get()) {
        body->actionFinishedCallback.add([self] {
            if (!self) {
                return;
            }
            if (ItemInter* pile = self->snowballDoubleClick.get()) {
                pile->ResetItem();
                pile->enableInteraction(true); // the second double click rolls the head
            }
        });
    }
    plat::Handle<ItemInter> head = snowballDragHead;
    for (const auto& h : snowmanParts) {
        if (ItemDefDrag_2* part = h.get()) {
            // An absent head refuses the part too, so nothing can be put on until the head is
            // down.
            part->additionalConditionForPlacing.add([head] { return head && head->isPlaced(); });
        }
    }
    setShown(snowmanCollect, false);
    setShown(snowmanToAssembly, true);
}

void SnowmanControl::OnSnowballDoubleClicked() {
    if (ItemInter* pile = snowballDoubleClick.get()) {
        // The pile stays off while a ball waits to be placed. Here only the body's callback turns
        // it on again, so after the head it is left off.
        pile->enableInteraction(false);
    }
    if (isClickForBodyBall_) {
        isClickForBodyBall_ = false;
        setShown(snowballDragBody, true);
    } else {
        setShown(snowballDragHead, true);
    }
}

void SnowmanControl::OnSnowmanPartPlaced() {
    ++partsPlacedCounter_;
    // Counted first, then compared for equality: with three parts the swap happens on the third
    // and isn't repeated.
    if (partsPlacedCounter_ == static_cast<int>(snowmanParts.size())) {
        setShown(snowmanCollect, true);
        setShown(snowmanToAssembly, false);
    }
}

void SnowmanControl::OnButtonsDropped() {
    plat::GameObject* drop = buttonsDragDrop.get();
    auto& random = engine().random();
    for (const auto& h : allButtons) {
        plat::GameObject* button = h.get();
        if (!button) {
            continue;
        }
        button->setActive(true);
        // Both are read before the button is moved, as the second leg of the tween returns to
        // them.
        const glm::vec3 home = button->transform().position();
        const glm::vec3 size = button->transform().localScale();
        if (drop) {
            button->transform().setPosition({glm::vec2(drop->transform().position()), home.z});
        }
        // A full turn in radians, so each button hops 0.15 units in its own random direction; an
        // angle of 0 goes straight right.
        const float a = random.range(0.0f, 6.2831853f);
        const glm::vec3 burst =
            button->transform().position() + 0.15f * glm::vec3(std::cos(a), std::sin(a), 0.0f);
        auto& tweens = engine().tweens();
        plat::Handle<plat::GameObject> ref(button);
        plat::Handle<SnowmanControl> self(this);
        tweens.scale(*button, size * 1.5f, 0.3f).setEase(plat::Ease::InOutSine);
        tweens.move(*button, burst, 0.3f).setEase(plat::Ease::InOutSine).onComplete([self, ref, home, size] {
            if (plat::GameObject* b = ref.get(); b && self) {
                auto& t = self->engine().tweens();
                t.scale(*b, size, 1.0f).setEase(plat::Ease::InOutSine);
                t.move(*b, home, 1.0f).setEase(plat::Ease::InOutSine);
            }
        });
    }
}

} // namespace game

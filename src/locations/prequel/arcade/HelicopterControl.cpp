/*
 * Flies the helicopter across again and again, dropping the box halfway, until a parachute is
 * placed on it. fly() and parachutePlaced() meet through two flags: isBoxFalling marks the time in
 * which the parachute is accepted, and isParachutePlaced ends the loop.
 */
#include "locations/prequel/arcade/HelicopterControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void HelicopterControl::onStarted() {
    audio_ = gameObject().getComponent<plat::AudioSource>();
    plat::GameObject* h = helicopter.get();
    plat::GameObject* b = box.get();
    if (!h || !b) {
        return;
    }
    helicopterYPos_ = h->transform().localPosition().y;
    plat::Handle<HelicopterControl> self(this);
    if (ItemDefDrag_2* p = parachute.get()) {
        // The parachute can be placed only during the fall, not while the box is carried or on the
        // ground.
        p->additionalConditionForPlacing.add([self] { return self && self->isBoxFalling; });
    }
    // Parented before its scale is read, so the stored box scale is relative to the helicopter.
    // fly() restores both scales on each pass.
    b->transform().setParent(&h->transform(), true);
    helicopterOriginScale_ = h->transform().localScale().x;
    boxOnHelicopterScale_ = b->transform().localScale().x;
    startRoutine(fly());
}

plat::Routine HelicopterControl::fly() {
    auto& tw = engine().tweens();
    while (true) {
        plat::GameObject* h = helicopter.get();
        plat::GameObject* b = box.get();
        if (!h || !b) {
            co_return;
        }
        plat::Handle<plat::GameObject> boxRef(b);
        SoundManager::shared().PlaySound(audio_.get(), helicopterSound, false, 0.7f);
        b->transform().setParent(&h->transform(), false);
        b->transform().setLocalPosition(glm::vec3(boxPosOnHelicopter, 0.0f));
        b->transform().setLocalScale(glm::vec3(boxOnHelicopterScale_));
        h->transform().setLocalScale(glm::vec3(helicopterOriginScale_));
        // Shrinking spans the whole crossing while each leg takes half of it, so at the drop the
        // helicopter is at 0.8 of its first scale, on the way to 0.6.
        tw.scale(*h, helicopterOriginScale_ * 0.6f, HELICOPTER_DUR).setEase(plat::Ease::Linear);
        h->transform().setLocalPosition({helicopterRightPos, helicopterYPos_, 0.0f});
        co_await tw.moveLocalX(*h, boxDropPoint, HELICOPTER_DUR * 0.5f).setEase(plat::Ease::Linear);
        if (!boxRef || !helicopter) {
            co_return;
        }
        isBoxFalling = true;
        // Moves the box out of the helicopter so that it no longer travels with it.
        boxRef->transform().setParent(helicopter->transform().parent(), true);
        plat::Handle<HelicopterControl> self(this);
        tw.moveLocalY(*boxRef, boxGroundPoint, BOX_MOVE_DUR).setEase(plat::Ease::Linear).onComplete([self] {
            if (self) {
                self->isBoxFalling = false;
            }
        });
        tw.moveLocalX(*helicopter, helicopterLeftPos, HELICOPTER_DUR * 0.5f).setEase(plat::Ease::Linear);
        // Ends on landing or when parachutePlaced() clears the flag; the next check tells the two
        // apart.
        co_await plat::WaitWhile{[this] { return isBoxFalling; }};
        if (isParachutePlaced) {
            co_return;
        }
        co_await plat::WaitForSeconds{1.0f};
    }
}

void HelicopterControl::parachutePlaced() {
    plat::GameObject* b = box.get();
    if (!b) {
        return;
    }
    auto& tw = engine().tweens();
    // Stops the fall where the box is. The flag is then cleared by hand to wake fly(), without
    // relying on the fall's callback.
    tw.killTweensOf(*b);
    isBoxFalling = false;
    isParachutePlaced = true;
    if (ItemInter* item = b->getComponent<ItemInter>()) {
        item->enableInteraction(true);
    }
    b->transform().setLocalEulerAngles({0.0f, 0.0f, 10.0f});
    // Swings from 10 to -6 degrees and back without end, 1.5 s each way.
    tw.rotateLocal(*b, {0.0f, 0.0f, -6.0f}, 1.5f)
        .setEase(plat::Ease::InOutSine)
        .setLoops(-1, plat::LoopType::Yoyo);
}

void HelicopterControl::boxClicked() {
    plat::GameObject* b = box.get();
    if (!b) {
        return;
    }
    // The parachute became a child of the box when placed, so it is hidden here along with any
    // other child.
    for (std::size_t i = 0; i < b->transform().childCount(); ++i) {
        b->transform().child(i).gameObject().setActive(false);
    }
}

} // namespace game

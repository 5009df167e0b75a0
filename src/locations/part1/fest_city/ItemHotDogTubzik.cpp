/*
 * Runs an exchange with a single hand, which first takes the money and then brings the hot dog.
 * activateItemFunctionality starts giveMoney, which waits for one animateHand pass to end before
 * it begins the next. Both passes measure from the rest position stored in Initialize.
 */
#include "locations/part1/fest_city/ItemHotDogTubzik.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

void ItemHotDogTubzik::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (plat::GameObject* h = hand.get()) {
        originLocPosition = glm::vec2(h->transform().localPosition());
    }
    enableInteraction(false);
    if (ItemInter* dog = hotDot.get()) {
        dog->gameObject().setActive(false);
    }
}

void ItemHotDogTubzik::activateItemFunctionality() {
    enableInteraction(false);
    startRoutine(giveMoney());
}

plat::Routine ItemHotDogTubzik::giveMoney() {
    if (plat::GameObject* m = money.get()) {
        m->setActive(true);
    }
    co_await animateHand(moneyPos, false, money);
    if (plat::GameObject* m = money.get()) {
        m->setActive(false);
    }
    plat::Handle<plat::GameObject> dog;
    if (ItemInter* d = hotDot.get()) {
        d->gameObject().setActive(true);
        dog = &d->gameObject();
    }
    co_await animateHand(hotDogPos, true, dog);
    // The hot dog becomes usable only after the hand's whole pass, not at the handover.
    if (ItemInter* d = hotDot.get()) {
        d->enableInteraction(true);
    }
}

// giving is seen from the hand: false puts the carried object on the palm partway through, true
// starts it on the palm and leaves it with this item.
plat::Routine ItemHotDogTubzik::animateHand(glm::vec2 target, bool giving,
                                            plat::Handle<plat::GameObject> carried) {
    plat::GameObject* p = palm.get();
    if (giving && p) {
        if (plat::GameObject* c = carried.get()) {
            c->transform().setParent(&p->transform(), false);
            c->transform().setLocalPosition({0.0f, 0.0f, c->transform().localPosition().z});
        }
    }
    bool handedOver = false;
    float t = 0.0f;
    while (t <= duration) {
        // A duration of 0 gives share 1 instead of a division by zero.
        const float share = duration > 0.0f ? t / duration : 1.0f;
        const float k = std::clamp(curve.evaluate(share), 0.0f, 1.0f);
        if (plat::GameObject* h = hand.get()) {
            // A rest x of 1, a target x of 3 and k = 0.5 give x = 2.
            h->transform().setLocalPosition({originLocPosition + (target - originLocPosition) * k, 0.0f});
        }
        // The flag lets the parent change once, on the first frame past HALFWAY.
        if (!handedOver && share > HALFWAY) {
            handedOver = true;
            plat::GameObject* c = carried.get();
            plat::Transform* to = giving ? &transform() : (palm.get() ? &palm->transform() : nullptr);
            if (c && to) {
                c->transform().setParent(to, true);
            }
        }
        t += engine().time().deltaTime();
        co_await plat::NextFrame{};
    }
}

} // namespace game

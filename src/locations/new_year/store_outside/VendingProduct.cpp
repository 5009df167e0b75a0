/*
 * Fills the price and code tags at the start, then tweens the item from its shelf down to the
 * tray. DropTheItem raises the sorting order for the fall; the tween's end and Reset both go
 * through restoreOrder, where dropping_ makes sure the old order is put back once per fall.
 * onStarted must run before Reset, since it records the shelf position.
 */
#include "locations/new_year/store_outside/VendingProduct.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextMesh.h"

#include <utility>

namespace game {

void VendingProduct::onStarted() {
    if (plat::GameObject* go = item.get()) {
        itemOriginPos_ = glm::vec2(go->transform().position());
    }
    if (plat::TextMesh* t = priceText.get()) {
        t->setText(std::to_string(price) + "$");
    }
    if (plat::TextMesh* t = codeText.get()) {
        t->setText(code);
    }
}

void VendingProduct::DropTheItem(const plat::Transform& target, std::function<void()> onCompleted) {
    plat::GameObject* go = item.get();
    // With no item to move, the callback still runs, at once, so the caller's sequence goes on.
    if (!go) {
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    auto* sr = go->getComponent<plat::SpriteRenderer>();
    // A second call during a fall must not save DROP_ORDER as the order to return to.
    if (sr && !dropping_) {
        order_ = sr->sortingOrder();
        sr->setSortingOrder(DROP_ORDER);
    }
    dropping_ = true;
    plat::Handle<VendingProduct> self(this);
    engine()
        .tweens()
        .moveY(*go, target.position().y, 0.6f)
        .setDelay(0.4f)
        .setEase(plat::Ease::InQuad)
        .onComplete([self, done = std::move(onCompleted)] {
            if (!self) {
                return;
            }
            self->restoreOrder();
            if (done) {
                done();
            }
        });
}

void VendingProduct::Reset() {
    plat::GameObject* go = item.get();
    if (!go) {
        return;
    }
    // The tween is stopped first, or it would go on moving the item after it is put back.
    engine().tweens().killTweensOf(*go);
    restoreOrder();
    const glm::vec3 p = go->transform().position();
    go->transform().setPosition({itemOriginPos_, p.z});
}

void VendingProduct::restoreOrder() {
    if (!dropping_) {
        return;
    }
    dropping_ = false;
    if (plat::GameObject* go = item.get()) {
        if (auto* sr = go->getComponent<plat::SpriteRenderer>()) {
            sr->setSortingOrder(order_);
        }
    }
}

} // namespace game

/*
 * Event handlers for the steps of the forest puzzle, most of them switching on or showing what the
 * next one needs. No step counter is kept: the order follows from which objects are active or
 * interactive. The handlers test their handles and skip the part whose object is gone.
 */
#include "locations/code_items/forest/CI_ControlForest.h"

#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/code_items/forest/CI_MiniGame.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr int kJumpOrder = 30;
constexpr float kJumpPower = 0.7f;
constexpr float kJumpDuration = 0.8f;
} // namespace

void CI_ControlForest::onStarted() {
    if (CI_MiniGame* g = game.get()) {
        g->gameObject().setActive(false);
    }
}

void CI_ControlForest::lampPlaced() {
    if (ItemDefSwipe_2* box = chestBack.get()) {
        box->enableInteraction(true);
    }
}

void CI_ControlForest::chestSwipedDown() {
    ItemDefSwipe_2* box = chestBack.get();
    if (!box) {
        return;
    }
    if (auto* sr = box->gameObject().getComponent<plat::SpriteRenderer>()) {
        // Drawn at order 30 from here on, so the box passes over lower-ordered sprites of its
        // layer as it jumps.
        sr->setSortingOrder(kJumpOrder);
    }
    // The tween ends 0.8 seconds later, when this component may be gone; the handle lets the
    // callback notice.
    plat::Handle<CI_ControlForest> self(this);
    engine()
        .tweens()
        .jumpLocal(box->gameObject(), {chestFrontPos, 0.0f}, kJumpPower, 1, kJumpDuration)
        .setEase(plat::Ease::InSine)
        .onComplete([self] {
            CI_ControlForest* c = self.get();
            if (!c) {
                return;
            }
            // The back box goes and the front one appears in the same callback, so the two look
            // like a single chest.
            if (ItemDefSwipe_2* b = c->chestBack.get()) {
                b->gameObject().setActive(false);
            }
            if (ClickCatcher* front = c->chestFront.get()) {
                front->gameObject().setActive(true);
            }
        });
}

void CI_ControlForest::chestClicked() {
    if (plat::GameObject* closed = gameClosedScreen.get()) {
        closed->setActive(true);
    }
}

void CI_ControlForest::openGame() {
    if (CI_MiniGame* g = game.get()) {
        g->openGame();
    }
}

void CI_ControlForest::codeItemCollected() {
    if (CI_Collectable* ci = codeItem.get()) {
        // Moved under this object before the board closes, so closing can't take the code item
        // along.
        ci->transform().setParent(&transform(), true);
    }
    if (CI_MiniGame* g = game.get()) {
        g->closeGame();
    }
    if (ItemDefSwipe_2* box = chestBack.get()) {
        box->enableInteraction(false);
    }
}

} // namespace game

/*
 * Binds one item to its icon on the bar and drives the icon's looks and clicks. SetUp attaches the
 * item and puts the icon in its resting state; clicked then raises or lowers the container with a
 * tween and tells the listeners. isPopping blocks clicks while that tween runs, and isPopped_
 * remembers which way the next one goes. showHand starts a clip whose events come back through
 * operations registered by name, to repaint the pin and mark and to hide the hand.
 */
#include "ui/hud/UIItemIcon.h"

#include "core/run/Findable.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

// The icon's button and its hand clip call these by name.
const bool registered = [] {
    // A renamed method must stay registered under the string its caller uses.
    auto& ops = plat::OperationRegistry::instance();
    ops.add<UIItemIcon>("clicked", &UIItemIcon::clicked);
    ops.add<UIItemIcon>("handStamped", &UIItemIcon::handStamped);
    ops.add<UIItemIcon>("handAnimFinished", &UIItemIcon::handAnimFinished);
    ops.add<UIItemIcon, bool>("showDarkOverlay", &UIItemIcon::showDarkOverlay);
    return true;
}();

// A pin holds each card to the bar; a found card is stamped.
constexpr const char* kPinPicture = "\U0001F4CC";      // pushpin
constexpr const char* kPinFoundPicture = "\U0001F4CD"; // round pushpin
constexpr const char* kFoundStampPicture = "\u2705";   // check mark

} // namespace

void UIItemIcon::onCreated() {
    (void)registered;
    // This height, read once, is where clicked lowers a raised icon to.
    if (plat::RectTransform* c = container.get()) {
        originAnchoredY = c->anchoredPosition().y;
    }
}

void UIItemIcon::SetUp(Findable* f) {
    findable_ = f;
    if (plat::Image* img = itemImage.get(); img && f) {
        img->setSprite(f->uiIcon);
        img->setPicture(f->uiIconPicture);
    }
    isPopped_ = false;
    index_ = f ? f->index() : 0;
    showDarkOverlay(false);
    // Reads findable_, so it has to follow the assignment above.
    updateItem();
    if (plat::RectTransform* h = hand.get()) {
        h->gameObject().setActive(false);
    }
    animator = gameObject().getComponent<plat::Animator>();
    originPos = glm::vec2(0.0f);
    if (plat::RectTransform* c = container.get()) {
        c->transform().setLocalPosition(glm::vec3(0.0f));
    }
}

void UIItemIcon::reset() {
    isPopping = false;
    findable_.reset();
    // Listeners go along with the item, so whoever reuses the icon has to subscribe again.
    onIconSelected.clear();
    showDarkOverlay(false);
    if (plat::RectTransform* c = container.get()) {
        engine().tweens().killTweensOf(c->gameObject());
        setContainerAt(originPos);
        // Read after the move, so only the depth is flattened and the x and y just set are kept.
        const glm::vec3 p = c->transform().localPosition();
        c->transform().setLocalPosition({p.x, p.y, 0.0f});
    }
}

void UIItemIcon::updateItem() {
    Findable* f = findable_.get();
    // Without an item the icon counts as not found: red pin, hidden mark.
    const bool found = f && f->isFound();
    if (plat::Image* pin = pinImage.get()) {
        pin->setSprite(found ? pinGreen : pinRed);
        pin->setPicture(found ? kPinFoundPicture : kPinPicture);
    }
    if (plat::Image* mark = markImage.get()) {
        mark->gameObject().setActive(found);
        // An item that is currently found gets markActive, one found earlier markPassive. For an
        // unfound item the choice does not show, as the mark is hidden.
        mark->setSprite(!found || f->isCurrentlyFound() ? markActive : markPassive);
        mark->setPicture(kFoundStampPicture);
    }
}

void UIItemIcon::clicked() {
    plat::RectTransform* c = container.get();
    if (isPopping || !findable_ || !c) {
        return;
    }
    isPopping = true;
    auto& tweens = engine().tweens();
    tweens.killTweensOf(c->gameObject());
    // The tween may outlive the icon, so its lambdas hold handles and check them instead of
    // keeping raw pointers.
    plat::Handle<plat::RectTransform> rt(c);
    auto getY = [rt] { return rt ? rt->anchoredPosition().y : 0.0f; };
    auto setY = [rt](const float& y) {
        if (rt) {
            rt->setAnchoredPosition({rt->anchoredPosition().x, y});
        }
    };
    plat::TweenRef pop;
    if (isPopped_) {
        pop = tweens.to<float>(c->gameObject(), getY, setY, originAnchoredY, 0.1f);
        pop.setEase(plat::Ease::Linear);
    } else {
        // Starting from originPos keeps the target the same each time: with y at 0 the icon rises
        // to 13, wherever an interrupted tween had left it.
        c->setAnchoredPosition(originPos);
        pop = tweens.to<float>(c->gameObject(), getY, setY, c->anchoredPosition().y + 13.0f, 0.2f);
        pop.setEase(plat::Ease::InBack, 5.0f);
    }
    plat::Handle<UIItemIcon> self(this);
    pop.onComplete([self] {
        if (UIItemIcon* icon = self.get()) {
            icon->isPopping = false;
        }
    });
    // Flipped before the listeners run, so they see the new isPopped() although the movement has
    // only begun.
    isPopped_ = !isPopped_;
    onIconSelected.invoke(this);
}

void UIItemIcon::unselect() {
    isPopped_ = false;
    // Cleared here, so that unlocking clicks does not depend on the killed tween completing.
    isPopping = false;
    if (plat::RectTransform* c = container.get()) {
        engine().tweens().killTweensOf(c->gameObject());
        setContainerAt(originPos);
    }
}

void UIItemIcon::showDarkOverlay(bool show) {
    if (plat::GameObject* dark = darkOverlay.get()) {
        dark->setActive(show);
    }
}

void UIItemIcon::showHand() {
    if (plat::RectTransform* h = hand.get()) {
        h->gameObject().setActive(true);
    }
    if (plat::Animator* a = animator.get()) {
        a->play("HandAnim");
    }
}

void UIItemIcon::handStamped() {
    updateItem();
}

void UIItemIcon::handAnimFinished() {
    if (plat::RectTransform* h = hand.get()) {
        h->gameObject().setActive(false);
    }
}

void UIItemIcon::setContainerAt(glm::vec2 anchored) {
    if (plat::RectTransform* c = container.get()) {
        c->setAnchoredPosition(anchored);
    }
}

} // namespace game

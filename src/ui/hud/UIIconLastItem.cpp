/*
 * Runs the goal icon's appearance: setUp() stores the clue and index, show() switches on the icon
 * and caption and starts moveUp(), which lifts the icon and then lowers the hand, and hide() puts
 * the icon back down. A press goes out through onIconSelected with the icon itself as argument.
 * The caption is refreshed whenever the locale changes.
 */
#include "ui/hud/UIIconLastItem.h"

#include "core/hub/GameManager.h"
#include "core/texts/LocalExtension.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIGamePlay.h"

namespace game {

namespace {

// Runs during static initialization. The goal button is bound by this same string, so the two must
// match.
const bool registered = [] {
    plat::OperationRegistry::instance().add<UIIconLastItem>("clicked", &UIIconLastItem::clicked);
    return true;
}();

} // namespace

void UIIconLastItem::onCreated() {
    (void)registered;
    if (auto* loc = engine().findSystem<plat::Localization>()) {
        // The listener holds a handle instead of this, so a call after the icon has gone does
        // nothing.
        plat::Handle<UIIconLastItem> self(this);
        localeToken_ = loc->localeChanged.add([self](const plat::LocaleInfo&) {
            if (UIIconLastItem* icon = self.get()) {
                icon->updateText();
            }
        });
        subscribed_ = true;
    }
}

void UIIconLastItem::onDestroyed() {
    // The flag, not the token's value, tells whether there is a listener to remove.
    if (!subscribed_) {
        return;
    }
    if (auto* loc = engine().findSystem<plat::Localization>()) {
        loc->localeChanged.remove(localeToken_);
    }
}

void UIIconLastItem::setUp(const plat::LocalizedString& clueText, int ind) {
    index = ind;
    currentLocalizeString = clueText;
    updateText();
}

void UIIconLastItem::updateText() {
    // An empty clue keeps the text already set.
    if (currentLocalizeString.isEmpty()) {
        return;
    }
    if (plat::Text* t = findClueText.get()) {
        t->setText(LocalExtension::value(currentLocalizeString));
    }
}

void UIIconLastItem::show() {
    gameObject().setActive(true);
    if (plat::GameObject* c = caption.get()) {
        c->setActive(true);
    }
    startRoutine(moveUp());
}

// The object stays active; at y 0 the panel covers it.
void UIIconLastItem::hide() {
    if (plat::GameObject* c = caption.get()) {
        c->setActive(false);
    }
    if (plat::RectTransform* t = tr.get()) {
        t->setAnchoredPosition({0.0f, 0.0f});
    }
}

plat::Routine UIIconLastItem::moveUp() {
    plat::RectTransform* t = tr.get();
    if (!t) {
        co_return;
    }
    auto& tweens = engine().tweens();
    t->setAnchoredPosition({0.0f, 0.0f});
    float panelHeight = 0.0f;
    // Without a bar the height stays 0 and the icon doesn't rise. With the built panel it rises
    // 0.7 * 200 = 140, keeping its lowest 60 hidden.
    if (GameManager* gm = GameManager::shared(); gm && gm->uiGamePlay && gm->uiGamePlay->bottomPanel) {
        panelHeight = gm->uiGamePlay->bottomPanel->rect().size().y;
    }
    plat::Handle<plat::RectTransform> rt(t);
    tweens
        .to<float>(
            *t, [rt] { return rt ? rt->anchoredPosition().y : 0.0f; },
            [rt](const float& y) {
                if (rt) {
                    rt->setAnchoredPosition({rt->anchoredPosition().x, y});
                }
            },
            0.7f * panelHeight, HINT_MOVE_UP_DURATION)
        .setEase(plat::Ease::OutBack, 2.0f);
    plat::Handle<plat::RectTransform> hr(hand);
    if (plat::RectTransform* h = hr.get()) {
        h->setAnchoredPosition({h->anchoredPosition().x, handTopPos});
    }
    // The 1.0 rise and the 0.6 slide add up to showHintPanelAnimDuration. The hand is looked up
    // again because it may vanish during the wait.
    co_await plat::WaitForSeconds{HINT_MOVE_UP_DURATION};
    if (plat::RectTransform* h = hr.get()) {
        tweens.to<float>(
            *h, [hr] { return hr ? hr->anchoredPosition().y : 0.0f; },
            [hr](const float& y) {
                if (hr) {
                    hr->setAnchoredPosition({hr->anchoredPosition().x, y});
                }
            },
            0.0f, HAND_ANIM_DURATION);
    }
}

} // namespace game

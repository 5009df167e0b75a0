/*
 * Moves a panel between its lowered place in the bar and its raised one. show activates the object
 * and then slides it up; hide slides it down and deactivates it when the slide has ended. isShown_
 * changes at the start of either.
 */
#include "ui/hints/HintPanelBase.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace game {

float HintPanelBase::topPos() const {
    const plat::RectTransform* bar = bottomPanel.get();
    // A bar 300 high gives 280; without a bar the raised place equals the lowered one.
    return bar ? bar->rect().size().y - 20.0f : 0.0f;
}

void HintPanelBase::show(Findable* /*findable*/, std::function<void()> onShown) {
    onPanelShown.invoke(this);
    isShown_ = true;
    activatePanel(true);
    slideTo(topPos(), SHOW_DUR, true, std::move(onShown));
}

void HintPanelBase::hide(std::function<void()> onHidden) {
    onPanelHidden.invoke();
    isShown_ = false;
    plat::Handle<HintPanelBase> self(this);
    slideTo(bottomPos(), HIDE_DUR, false, [self, onHidden = std::move(onHidden)] {
        if (HintPanelBase* p = self.get()) {
            p->activatePanel(false);
        }
        if (onHidden) {
            onHidden();
        }
    });
}

void HintPanelBase::activatePanel(bool active) {
    gameObject().setActive(active);
    if (plat::RectTransform* t = tr.get()) {
        // Lowered whether switched on or off, so a show starts its slide from the bottom.
        t->setAnchoredPosition({0.0f, bottomPos()});
    }
}

void HintPanelBase::slideTo(float y, float duration, bool showing, std::function<void()> done) {
    plat::RectTransform* t = tr.get();
    if (!t) {
        // With nothing to move the callback runs at once, so hide still deactivates the panel.
        if (done) {
            done();
        }
        return;
    }
    auto& tweens = engine().tweens();
    // A slide still running would set the same position as the new one.
    tweens.killTweensOf(*t);
    plat::Handle<plat::RectTransform> rt(t);
    auto tween = tweens.to<float>(
        *t, [rt] { return rt ? rt->anchoredPosition().y : 0.0f; },
        [rt](const float& v) {
            if (rt) {
                rt->setAnchoredPosition({0.0f, v});
            }
        },
        y, duration);
    if (showing) {
        tween.setEase(plat::Ease::OutBack, 2.0f);
    } else {
        tween.setEase(plat::Ease::Linear);
    }
    if (done) {
        tween.onComplete(std::move(done));
    }
}

} // namespace game

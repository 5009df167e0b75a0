/*
 * Slides a dialog's panel in and out with tweens while the backdrop fades, and blocks input during
 * both moves. show stores the close action, starts the drop and lifts the block when the panel
 * lands; hide blocks again, lifts the panel out, switches the object off and then runs the stored
 * action. Tween callbacks hold handles, so a dialog destroyed in mid-move ends the sequence
 * quietly. The raycast blocker's active flag doubles as the "moving" state that isSettled reads.
 */
#include "ui/dialogs/DialogOnWire.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
constexpr float kShowDelay = 0.2f;
constexpr float kDarkAlpha = 0.7f;
constexpr float kDarkHideShare = 0.9f;

plat::TweenRef moveY(plat::RectTransform& rt, float end, float duration) {
    plat::Handle<plat::RectTransform> ref(&rt);
    return plat::Engine::current().tweens().to<float>(
        rt.gameObject(),
        [ref] {
            plat::RectTransform* r = ref.get();
            return r ? r->anchoredPosition().y : 0.0f;
        },
        [ref](const float& y) {
            if (plat::RectTransform* r = ref.get()) {
                r->setAnchoredPosition({r->anchoredPosition().x, y});
            }
        },
        end, duration);
}

// Same pattern as moveY for an image's alpha; a vanished image reads as a default colour and is
// not written.
plat::TweenRef fadeTo(plat::Image& image, float alpha, float duration) {
    plat::Handle<plat::Image> ref(&image);
    return plat::Engine::current().tweens().alpha(
        image.gameObject(),
        [ref] {
            plat::Image* i = ref.get();
            return i ? i->color() : plat::Color{};
        },
        [ref](const plat::Color& c) {
            if (plat::Image* i = ref.get()) {
                i->setColor(c);
            }
        },
        alpha, duration);
}
} // namespace

void DialogOnWire::show(std::function<void()> onClosed) {
    // Replaces any close action still stored from an earlier show.
    onDialogClosed = std::move(onClosed);
    shown_ = true;
    gameObject().setActive(true);
    if (auto* blocker = raycastBlocker.get()) {
        blocker->setActive(true);
    }
    plat::Handle<DialogOnWire> self(this);
    if (auto* panel = dialogTr.get()) {
        // The resting height is read on the first show only. After a hide the panel is parked at
        // TOP_POS, and reading it again would make that the target, so the dialog would never come
        // down.
        if (!isRemembered) {
            originY = panel->anchoredPosition().y;
            isRemembered = true;
        }
        // Placed above the screen at once, not by the tween, so the panel is out of sight during
        // the start delay.
        panel->setAnchoredPosition({0.0f, TOP_POS});
        // With the default durations the panel lands after 0.2 + 0.8 = 1.0 seconds, while the
        // backdrop, which has no delay, is dark after 0.8. The blocker goes off before
        // OnShowAnimationFinished, so an override already finds the dialog settled.
        moveY(*panel, originY, SHOW_DUR).setDelay(kShowDelay).setEase(plat::Ease::OutBack).onComplete([self] {
            DialogOnWire* d = self.get();
            if (!d) {
                return;
            }
            if (auto* blocker = d->raycastBlocker.get()) {
                blocker->setActive(false);
            }
            d->OnShowAnimationFinished();
        });
    }
    if (auto* dark = darkImage.get()) {
        dark->setColor({0.0f, 0.0f, 0.0f, 0.0f});
        fadeTo(*dark, kDarkAlpha, SHOW_DUR);
    }
}

// A dialog without a blocker counts as settled as soon as it is shown, even while its panel still
// moves.
bool DialogOnWire::isSettled() const {
    const plat::GameObject* blocker = raycastBlocker.get();
    return shown_ && !(blocker && blocker->activeSelf());
}

void DialogOnWire::hide(std::function<void()> onClosed) {
    // Cleared before the move starts, so isSettled turns false at once.
    shown_ = false;
    if (auto* blocker = raycastBlocker.get()) {
        blocker->setActive(true);
    }
    if (auto* dark = darkImage.get()) {
        // 0.9 * 0.8 = 0.72 seconds by default, so the backdrop is clear just before the panel has
        // left.
        fadeTo(*dark, 0.0f, kDarkHideShare * HIDE_DUR);
    }
    plat::Handle<DialogOnWire> self(this);
    // The order matters: first the action given to this hide, while the object is still active,
    // then the switch-off, then the action stored by show.
    auto finish = [self, onClosed = std::move(onClosed)] {
        DialogOnWire* d = self.get();
        if (!d) {
            return;
        }
        if (onClosed) {
            onClosed();
        }
        d->gameObject().setActive(false);
        // Moved out and cleared before the call, so it can run only once and may itself store a
        // new one through show. It may also release the dialog, so d must not be touched after
        // closed().
        std::function<void()> closed = std::move(d->onDialogClosed);
        d->onDialogClosed = nullptr;
        if (closed) {
            closed();
        }
    };
    plat::RectTransform* panel = dialogTr.get();
    // With no panel there is nothing to animate, and the dialog closes within this call.
    if (!panel) {
        finish();
        return;
    }
    moveY(*panel, TOP_POS, HIDE_DUR).setEase(plat::Ease::InBack).onComplete(std::move(finish));
}

} // namespace game

/*
 * Animates one star in stages. SetUp puts it back at its recorded start, transparent and not
 * pressable; ShowUp moves it to anchored position zero while fading it in, then makes it pressable
 * and plays one pulse; StartPulsing repeats the pulse for a star that was asked to loop. SetUp has
 * to run before ShowUp, which relies on the transform and the start position prepared there.
 * Callbacks hold handles, so a star that is gone by then is skipped.
 */
#include "ui/dialogs/RateStar.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
// A star presses the rate button only once it has landed where it is seen.
void setPressable(plat::Image& star, bool on) {
    if (auto* b = star.gameObject().getComponent<plat::Button>()) {
        b->setInteractable(on);
    }
}

plat::TweenRef fade(plat::Image& image, float alpha, float duration) {
    plat::Handle<plat::Image> ref(&image);
    return plat::Engine::current().tweens().alpha(
        image.gameObject(), [ref] { return ref ? ref->color() : plat::Color{}; },
        [ref](const plat::Color& c) {
            if (auto* i = ref.get()) {
                i->setColor(c);
            }
        },
        alpha, duration);
}
} // namespace

void RateStar::Init() {
    // The start position is recorded once; doing it again after a flight would take the landing
    // point for the start.
    if (isInit) {
        return;
    }
    isInit = true;
    if (auto* star = topStar.get()) {
        topStarRT = &plat::RectTransform::of(star->gameObject());
        originTopPos = topStarRT->anchoredPosition();
    }
}

void RateStar::SetUp() {
    Init();
    auto& tweens = engine().tweens();
    auto* star = topStar.get();
    auto* pulse = topStarPulse.get();
    if (!star || !pulse) {
        return;
    }
    // Tweens from an earlier showing would otherwise keep writing over the values set below, and a
    // looping pulse would start its next round.
    tweens.killTweensOf(star->gameObject());
    tweens.killTweensOf(pulse->gameObject());
    topStarRT->setAnchoredPosition(originTopPos);
    star->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    setPressable(*star, false);
    pulse->setColor({1.0f, 1.0f, 1.0f, 1.0f});
    pulse->gameObject().transform().setLocalScale(glm::vec3(1.0f));
    // The pulse is hidden by disabling its image, not by its alpha, so ShowUp only has to enable
    // it.
    pulse->setEnabled(false);
}

void RateStar::ShowUp(float delay, bool loopPulse) {
    auto* star = topStar.get();
    if (!star || !topStarPulse) {
        return;
    }
    plat::Handle<RateStar> self(this);
    // The fade is shorter than the flight: with a delay of 0.2 the star is opaque at 0.55 seconds
    // and lands at 0.8.
    fade(*star, 1.0f, 0.35f).setDelay(delay);
    plat::Handle<plat::RectTransform> rt = topStarRT;
    engine()
        .tweens()
        .to<glm::vec2>(
            star->gameObject(), [rt] { return rt ? rt->anchoredPosition() : glm::vec2(0.0f); },
            [rt](const glm::vec2& p) {
                if (auto* r = rt.get()) {
                    r->setAnchoredPosition(p);
                }
            },
            glm::vec2(0.0f), 0.6f)
        .setDelay(delay)
        .setEase(plat::Ease::InCubic)
        .onComplete([self, loopPulse] {
            RateStar* s = self.get();
            if (plat::Image* landed = s ? s->topStar.get() : nullptr) {
                setPressable(*landed, true);
            }
            plat::Image* pulse = s ? s->topStarPulse.get() : nullptr;
            if (!pulse) {
                return;
            }
            pulse->setEnabled(true);
            s->engine().tweens().scale(pulse->gameObject(), 1.6f, 0.8f);
            // Scale and fade both last 0.8 seconds, so the end of the fade stands for the end of
            // the whole pulse.
            fade(*pulse, 0.0f, 0.8f).onComplete([self, loopPulse] {
                if (loopPulse && self) {
                    self->StartPulsing();
                }
            });
        });
}

void RateStar::StartPulsing() {
    plat::Image* pulse = topStarPulse.get();
    if (!pulse) {
        return;
    }
    auto& tweens = engine().tweens();
    tweens.killTweensOf(pulse->gameObject());
    // The previous round left the pulse transparent and at 1.6 times its size, so both are reset
    // before the next.
    pulse->setColor({1.0f, 1.0f, 1.0f, 1.0f});
    pulse->gameObject().transform().setLocalScale(glm::vec3(1.0f));
    plat::Handle<RateStar> self(this);
    fade(*pulse, 0.0f, 1.2f).setDelay(0.35f);
    // The scale tween's completion starts the next round, which makes a cycle of 0.35 + 1.2 = 1.55
    // seconds. The loop ends when the star or its pulse is gone, or when SetUp kills the tweens.
    tweens.scale(pulse->gameObject(), 1.6f, 1.2f).setDelay(0.35f).onComplete([self] {
        if (self) {
            self->StartPulsing();
        }
    });
}

} // namespace game

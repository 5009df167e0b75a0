/*
 * Runs a duck's pop-up cycle as tweens on its own object. Initialize must come first, since it
 * records the full size and flattens the duck. Show, Hide and Shot each kill the running tweens
 * before starting their own, so a new order replaces the old one, including a Show still in its
 * delay.
 */
#include "playroom/ducks/Duck.h"

#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game::PlayRoom::Games::DuckGame {

void Duck::Initialize() {
    tr = &gameObject();
    sr = gameObject().getComponent<plat::SpriteRenderer>();
    col = gameObject().getComponent<plat::Collider2D>();
    // Read from x while the duck is still at full size; the rise later applies this one number to
    // all axes.
    originScale = transform().localScale().x;
    hiddenStateScale = {originScale, 0.0f, originScale};
    transform().setLocalScale(hiddenStateScale);
    MakeShootable(false);
}

void Duck::MakeShootable(bool shootable) {
    _isShootable = shootable;
    if (plat::Collider2D* c = col.get()) {
        c->setEnabled(shootable);
    }
}

void Duck::Show(float time, float delay) {
    engine().tweens().killTweensOf(gameObject());
    AnimateAppearance(time, delay);
}

void Duck::AnimateAppearance(float timeToShow, float startDelay) {
    plat::Handle<Duck> self(this);
    auto seq = engine().tweens().sequence(gameObject());
    seq.appendInterval(startDelay);
    seq.append(engine().tweens().scale(gameObject(), originScale, APPEAR_DUR));
    seq.appendCallback([self] {
        if (self) {
            self->MakeShootable(true);
        }
    });
    // The fade doubles as the timer for staying up. Show(2, 0.5) rises at 0.5 s, is shootable at
    // 0.8 s, starts to drop at 2.8 s and is flat at 3.1 s.
    if (plat::SpriteRenderer* r = sr.get()) {
        seq.append(engine().tweens().alpha(
            *r, [r] { return r->color(); }, [r](const plat::Color& c) { r->setColor(c); }, 1.0f, timeToShow));
    } else {
        seq.appendInterval(timeToShow);
    }
    seq.append(engine().tweens().scale(gameObject(), hiddenStateScale, HIDE_DUR));
}

void Duck::Hide() {
    auto& tweens = engine().tweens();
    // Read before MakeShootable(false) clears the flag. The height test catches a duck still
    // rising, which is not shootable yet.
    const bool up = _isShootable || transform().localScale().y > 0.0f;
    tweens.killTweensOf(gameObject());
    if (up) {
        tweens.scale(gameObject(), 0.0f, HIDE_DUR).setEase(plat::Ease::Linear);
    }
    MakeShootable(false);
}

void Duck::Shot() {
    auto& tweens = engine().tweens();
    tweens.killTweensOf(gameObject());
    tweens.scale(gameObject(), 0.0f, SHOT_DUR).setEase(plat::Ease::Linear);
    MakeShootable(false);
}

bool Duck::IsUnderAttack(const plat::GameObject& aim) const {
    const plat::Collider2D* c = col.get();
    // The timed drop leaves the collider enabled, so the height test is what rules out a duck that
    // has gone flat.
    if (!c || !c->enabled() || transform().localScale().y <= 0.0f) {
        return false;
    }
    return c->overlapPoint(glm::vec2(aim.transform().position()));
}

} // namespace game::PlayRoom::Games::DuckGame

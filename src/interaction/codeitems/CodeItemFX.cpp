/*
 * Plays the showcase of a collected code item. showFX prepares the scene and starts showRoutine,
 * which lays the copy over the original, moves it to its rest pose, starts the pulse and at last
 * calls onFXFinished. The tweens and the routine run over many frames, so objects are held by
 * handles and checked again before use.
 */
#include "interaction/codeitems/CodeItemFX.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace game {

void CodeItemFX::showFX(std::function<void()> onFinished) {
    onFXFinished = std::move(onFinished);
    gameObject().setActive(true);
    if (ClickCatcher* catcher = clickCatcher.get()) {
        plat::Transform& t = catcher->transform();
        // The catcher is off during the glide; showRoutine switches it on at arrival.
        catcher->gameObject().setActive(false);
        glm::vec3 p = t.position();
        p.z -= CATCHER_Z_SHIFT;
        t.setPosition(p);
    }
    for (auto& h : objectToDisable) {
        if (plat::GameObject* go = h.get()) {
            go->setActive(false);
        }
    }
    if (showEffectSound) {
        SoundManager::PlayGameSound(showEffectSound, false, 1.0f);
    }
    // Only one routine may drive the copy. A repeated call drops the earlier run, and its callback
    // has already been replaced above.
    stopRoutine(routine_);
    routine_ = startRoutine(showRoutine());
}

// Null when the showcase object is gone or carries no sprite renderer.
plat::SpriteRenderer* CodeItemFX::copyRenderer() const {
    plat::GameObject* go = codeItemTr.get();
    return go ? go->getComponent<plat::SpriteRenderer>() : nullptr;
}

void CodeItemFX::tweenGlow(float from, float to, float duration, bool pulse) {
    plat::SpriteRenderer* copy = copyRenderer();
    if (!copy) {
        return;
    }
    // The start value is written at once, so the tween's getter begins reading at from.
    copy->material().setFloat(BURN_FX_PROP, from);
    plat::Handle<plat::SpriteRenderer> ref(copy);
    auto t = engine().tweens().to<float>(
        *copy, [ref] { return ref ? ref->material().getFloat(BURN_FX_PROP) : 0.0f; },
        [ref](const float& v) {
            if (ref) {
                ref->material().setFloat(BURN_FX_PROP, v);
            }
        },
        to, duration);
    if (pulse) {
        t.setEase(plat::Ease::Linear).setLoops(-1, plat::LoopType::Yoyo);
    }
}

plat::Routine CodeItemFX::showRoutine() {
    plat::SpriteRenderer* copy = copyRenderer();
    if (!copy) {
        co_return;
    }
    auto& tweens = engine().tweens();
    plat::Transform& copyTr = copy->transform();
    // The rest pose must be read before the copy is moved onto the original, because it is the
    // target of the tweens below.
    const glm::vec3 restScale = copyTr.localScale();
    const glm::vec3 restPos = copyTr.localPosition();

    if (plat::SpriteRenderer* origin = originCI.get()) {
        origin->transform().setParent(copyTr.parent(), true);
        origin->setEnabled(false);
        const float originWidth = origin->bounds().size().x;
        const float copyWidth = copy->bounds().size().x;
        // Matches the copy's width to the original's: widths 0.5 and 2.0 give a factor of 0.25 on
        // the rest scale. A zero width or a ratio that is not finite leaves the copy at its rest
        // size.
        if (originWidth > 0.0f && copyWidth > 0.0f && std::isfinite(originWidth / copyWidth)) {
            copyTr.setLocalScale(restScale * (originWidth / copyWidth));
        }
        copyTr.setPosition(origin->transform().position());
        copyTr.setRotation(origin->transform().rotation());
    }

    plat::GameObject& copyGo = copy->gameObject();
    // Scale, position and rotation run side by side for the same 2.4 s, so waiting for the scale
    // alone covers all three.
    auto scaleIn = tweens.scale(copyGo, restScale, MOVE_DURATION);
    tweens.moveLocal(copyGo, restPos, MOVE_DURATION).setEase(plat::Ease::OutSine);
    tweens.rotateLocal(copyGo, glm::vec3(0.0f), MOVE_DURATION);
    if (plat::SpriteRenderer* dark = darkBg.get()) {
        dark->setColor(plat::Color{0.0f, 0.0f, 0.0f, 0.0f});
        plat::Handle<plat::SpriteRenderer> d(dark);
        tweens.alpha(
            *dark, [d] { return d ? d->color() : plat::Color::clear(); },
            [d](const plat::Color& c) {
                if (d) {
                    d->setColor(c);
                }
            },
            darkBgTransparency, FADE_DURATION);
    }
    tweenGlow(0.0f, 1.0f, FADE_DURATION, false);

    co_await scaleIn;
    co_await plat::NextFrame{};

    // The copy may have been destroyed during the wait; copyGo and copyTr are used again only if
    // it is still found.
    if (copyRenderer()) {
        tweenGlow(1.0f, 0.6f, PULSE_DURATION, true);
        // Swings between full and 94 percent of the rest size, 0.6 s each way, in step with the
        // glow.
        tweens.scale(copyGo, restScale * 0.94f, PULSE_DURATION)
            .setEase(plat::Ease::Linear)
            .setLoops(-1, plat::LoopType::Yoyo);
    }
    if (ClickCatcher* catcher = clickCatcher.get()) {
        catcher->gameObject().setActive(true);
    }
    hasArrived_ = true;

    // With the 2.4 s glide, the callback comes about 4.7 s after the start.
    co_await plat::WaitForSeconds{SHOW_AFTER_ARRIVAL};
    if (onFXFinished) {
        onFXFinished();
    }
}

} // namespace game

/*
 * Tracks whether an object has been found and plays the effect that makes it disappear. init binds
 * the object to its run and must come first, since it sets the index, the click item and the final
 * parent used later. After that, found raises the callback and starts the timed effect, while
 * leaveAsFound jumps to the end state without callback or effect.
 */
#include "core/run/Findable.h"

#include "core/hub/GameManager.h"
#include "core/run/IFindableClickItem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

plat::Transform* Findable::finalParent() const {
    // The parent is held as a handle to its game object, so a missing or destroyed parent gives
    // null here.
    auto* go = finalParent_.get();
    return go ? &go->transform() : nullptr;
}

void Findable::init(int ind, bool isFound, plat::Transform* finalParent) {
    finalParent_ = finalParent ? &finalParent->gameObject() : nullptr;
    index_ = ind;
    itemDef_ = gameObject().getComponent<IFindableClickItem>();
    isFound_ = isFound;
    isCurrentlyFound_ = false;
    leftAsFound_ = false;
    onInitialized.invoke();
}

void Findable::found(IFindableClickItem*) {
    // Read before the flag is set, so the callback gets true on the first find and false for an
    // object already marked found by init.
    const bool wasFound = isFound_;
    isFound_ = true;
    isCurrentlyFound_ = true;
    foundCallback.invoke(this, !wasFound);
    startRoutine(makeFoundEffect());
}

void Findable::leaveAsFound() {
    leftAsFound_ = true;
    if (plat::Transform* parent = finalParent()) {
        transform().setParent(parent, true);
    }
    // Tweens are stopped before the scale is set, or one still running could overwrite the zero.
    engine().tweens().killTweensOf(gameObject(), false);
    transform().setLocalScale(glm::vec3(0.0f));
    for (plat::Collider2D* c : gameObject().getComponents<plat::Collider2D>()) {
        c->setEnabled(false); // as the click that found it left it
    }
}

void Findable::setUiIcon(plat::Handle<UIItemIcon> icon) {
    uiItemIcon_ = std::move(icon);
}

plat::Routine Findable::makeFoundEffect() {
    plat::Engine& e = engine();
    plat::TweenManager& tweens = e.tweens();
    plat::GameObject& go = gameObject();
    // The click item is optional; without it the sprite steps are skipped and the object still
    // scales away.
    IFindableClickItem* def = itemDef_.get();
    plat::Handle<plat::SpriteRenderer> s = def ? def->sr() : nullptr;
    GameManager* gm = GameManager::shared();
    const float f = finalFxScaleFactor;

    if (plat::Transform* parent = finalParent()) {
        transform().setParent(parent, true);
    }
    tweens.killTweensOf(go, false);
    if (plat::SpriteRenderer* r = s.get()) {
        def->bringToFront(r);
        r->setEnabled(true);
        r->setMaterial(gm ? gm->collectEffectMaterial : plat::Material{});
        r->setMaskInteraction(plat::MaskInteraction::None);
    }
    // Taken after the reparenting, so the steps below are relative to the scale under the new
    // parent.
    const glm::vec3 S = transform().localScale();

    // The glow of the renderer's own material copy.
    auto glowTo = [&tweens, s](float end, float duration) {
        // The tween callbacks hold the handle and test it again, because the renderer can go away
        // while a tween runs.
        plat::SpriteRenderer* r = s.get();
        if (!r) {
            return;
        }
        tweens.to<float>(
            *r, [s] { return s ? s->material().getFloat(GLOW_PROPERTY) : 0.0f; },
            [s](const float& v) {
                if (s) {
                    s->material().setFloat(GLOW_PROPERTY, v);
                }
            },
            end, duration);
    };

    // With a factor of 1 the object grows to 1.6 times S, returns to S, grows to 1.35 times S and
    // then shrinks to nothing.
    tweens.scale(go, S * f * 1.6f, 0.45f).setEase(plat::Ease::InOutSine);
    glowTo(1.0f, 0.45f);
    co_await plat::WaitForSeconds{0.45f};

    tweens.scale(go, S * f, 0.405f).setEase(plat::Ease::InOutSine);
    glowTo(0.0f, 0.405f);
    co_await plat::WaitForSeconds{0.405f};

    tweens.scale(go, S * f * 1.35f, 0.35f).setEase(plat::Ease::InOutSine);
    // The 0.35 s growth is waited out in two halves, so the particle appears midway, about 1.03 s
    // after the start.
    co_await plat::WaitForSeconds{0.175f};

    plat::Handle<plat::GameObject> particle;
    if (plat::GameObject* templ = gm ? gm->collectEffect.get() : nullptr) {
        plat::GameObject& fx = e.clone(*templ);
        fx.transform().setPosition(transform().position());
        fx.setName("Collect effect");
        fx.setActive(true); // the template waits inactive in the main scene
        particle = &fx;
    }
    co_await plat::WaitForSeconds{0.175f};

    tweens.scale(go, glm::vec3(0.0f), 0.35f).setEase(plat::Ease::InOutSine);
    if (plat::SpriteRenderer* r = s.get()) {
        tweens.alpha(
            *r, [s] { return s ? s->color() : plat::Color::clear(); },
            [s](const plat::Color& c) {
                if (s) {
                    s->setColor(c);
                }
            },
            0.0f, 0.175f);
    }
    // Covers the 0.35 s shrink and leaves the particle time to play before its clone is destroyed.
    co_await plat::WaitForSeconds{1.0f};

    if (plat::GameObject* fx = particle.get()) {
        e.destroy(*fx);
    }
}

} // namespace game

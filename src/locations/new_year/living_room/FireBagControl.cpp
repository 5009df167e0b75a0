/*
 * Drives the fire from the poker's finished drop: the shaking, the smoke and the fading of the
 * flames start together, and the end of the shaking hides the poker, stops the smoke and sends the
 * box out. Apart from that, it refuses the knife while the red bag is not showing.
 */
#include "locations/new_year/living_room/FireBagControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void FireBagControl::onStarted() {
    plat::Handle<FireBagControl> self(this);
    if (ItemDefDrag_2* knife = _kinfe.get()) {
        knife->additionalConditionForPlacing.add([self] {
            // A missing bag refuses the knife as well, and so does a bag whose parent is hidden.
            const plat::GameObject* bag = self ? self->_redBag.get() : nullptr;
            return bag && bag->activeInHierarchy();
        });
    }
    if (ItemDefDrag_2* rod = _rod.get()) {
        rod->actionFinishedCallback.add([self] {
            if (self) {
                self->putOutFire();
            }
        });
    }
}

void FireBagControl::putOutFire() {
    ItemDefDrag_2* rod = _rod.get();
    if (!rod) {
        return;
    }
    auto& tweens = engine().tweens();
    const float x = rod->transform().localPosition().x;
    plat::Handle<FireBagControl> self(this);
    plat::Handle<ItemDefDrag_2> rodRef(rod);
    // Six legs of 0.2 take 1.2 in all, and the even count brings the poker back to its starting x.
    // The flames need 1.0, so they are gone just before the box comes out.
    tweens.moveLocalX(rod->gameObject(), x - ROD_STEP, ROD_LEG)
        .setEase(plat::Ease::Linear)
        .setLoops(ROD_LEGS, plat::LoopType::Yoyo)
        .onComplete([self, rodRef] {
            // Tested apart from self, so the poker is hidden even if this component has gone.
            if (rodRef) {
                rodRef->gameObject().setActive(false);
            }
            if (!self) {
                return;
            }
            if (plat::ParticleSystem* smoke = self->_smoke.get()) {
                smoke->stop();
            }
            ItemDefClick* box = self->_handBox.get();
            if (!box) {
                return;
            }
            box->gameObject().setActive(true);
            plat::Handle<ItemDefClick> boxRef(box);
            self->engine()
                .tweens()
                .moveLocal(box->gameObject(), {self->_handBoxTargetPos, 0.0f}, BOX_SLIDE)
                .setEase(plat::Ease::Linear)
                .onComplete([boxRef] {
                    // Touch comes on at the end of the slide, so the box cannot be clicked while
                    // it is moving.
                    if (boxRef) {
                        boxRef->enableInteraction(true);
                    }
                });
        });
    if (plat::ParticleSystem* smoke = _smoke.get()) {
        smoke->gameObject().setActive(true);
        smoke->play();
    }
    if (plat::SkeletonAnimation* fire = _fire.get()) {
        fire->setColor(fire->color());
        plat::Handle<plat::SkeletonAnimation> fireRef(fire);
        // The colour runs to white as well as to zero alpha, so a tinted fire loses its tint while
        // it fades.
        engine().tweens().to<plat::Color>(
            *fire, [fireRef] { return fireRef ? fireRef->color() : plat::Color::clear(); },
            [fireRef](const plat::Color& c) {
                if (fireRef) {
                    fireRef->setColor(c);
                }
            },
            plat::Color::white().withAlpha(0.0f), FIRE_FADE);
    }
}

} // namespace game

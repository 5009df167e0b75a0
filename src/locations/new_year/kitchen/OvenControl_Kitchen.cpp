/*
 * Drives the oven as a chain in which each finished gesture unlocks the next. A plate dropped with
 * the door open fades its contents into the form and enables the upward swipe; that swipe starts a
 * bake as long as its sound; the end of the bake enables the downward swipe, which reveals the
 * cake. The two swipe catchers are enabled in turn, and baked_ tells the second opening from the
 * first.
 */
#include "locations/new_year/kitchen/OvenControl_Kitchen.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void OvenControl_Kitchen::onStarted() {
    plat::Handle<OvenControl_Kitchen> self(this);
    if (ItemDefSwipe_2* up = _swipeUpCatcher.get()) {
        up->actionFinishedCallback.add([self] {
            if (self) {
                self->doorClosed();
            }
        });
    }
    if (ItemDefSwipe_2* down = _swipeDownCatcher.get()) {
        down->actionFinishedCallback.add([self] {
            // The same catcher serves both openings; until baked_ is set, a downward swipe must
            // not bring out the cake.
            if (self && self->baked_) {
                self->doorOpenedAgain();
            }
        });
    }
    if (ItemDefDrag_2* plate = _tablePlate.get()) {
        // The plate is accepted only while the downward swipe counts as placed, that is, with the
        // door open.
        plate->additionalConditionForPlacing.add(
            [self] { return self && self->_swipeDownCatcher && self->_swipeDownCatcher->isPlaced(); });
        plate->actionFinishedCallback.add([self] {
            if (self) {
                self->plateDropped();
            }
        });
    }
}

void OvenControl_Kitchen::onDestroyed() {
    // Ends a bake still in progress along with the component.
    _animTween.kill();
}

void OvenControl_Kitchen::plateDropped() {
    plat::SpriteRenderer* plate = _plate.get();
    plat::SpriteRenderer* onPlate = _plateIngridiante.get();
    plat::SpriteRenderer* inForm = _formIngridiante.get();
    if (!plate || !onPlate || !inForm) {
        return;
    }
    plate->gameObject().setActive(true);
    // Made transparent before activation, so the contents don't show at full strength for a moment
    // before fading in.
    inForm->setColor(plat::Color::white().withAlpha(0.0f));
    inForm->gameObject().setActive(true);
    fade(*onPlate, 0.0f, 1.5f).setEase(plat::Ease::Linear);
    plat::Handle<OvenControl_Kitchen> self(this);
    // Both fades last 1.5 seconds, so this one's completion stands for the pair.
    fade(*inForm, 1.0f, 1.5f).setEase(plat::Ease::Linear).onComplete([self] {
        OvenControl_Kitchen* c = self.get();
        if (!c) {
            return;
        }
        if (plat::SpriteRenderer* p = c->_plate.get()) {
            auto& tweens = c->engine().tweens();
            tweens.moveLocal(p->gameObject(), c->_backTargetPos, 0.7f).setEase(plat::Ease::Linear);
            tweens.rotateLocal(p->gameObject(), {0.0f, 0.0f, 0.0f}, 0.7f).setEase(plat::Ease::Linear);
        }
        if (ItemDefSwipe_2* up = c->_swipeUpCatcher.get()) {
            up->enableInteraction(true);
        }
        if (ItemDefSwipe_2* down = c->_swipeDownCatcher.get()) {
            down->enableInteraction(false);
        }
    });
}

void OvenControl_Kitchen::doorClosed() {
    SoundManager::PlaySound(_ovenTurnOn, 1.0f);
    // Without a clip the bake length is zero.
    const float length = _ovenTurnOn ? _ovenTurnOn->duration() : 0.0f;
    // The tweened number is only a delay: it rises linearly to length over length seconds, so a
    // 3-second clip gives a 3-second bake. It is shared because the getter and setter outlive this
    // call.
    auto timer = std::make_shared<float>(length);
    plat::Handle<OvenControl_Kitchen> self(this);
    _animTween =
        engine()
            .tweens()
            .to<float>(
                *this, [timer] { return *timer; }, [timer](const float& v) { *timer = v; }, 0.0f, length)
            .setEase(plat::Ease::Linear)
            .onComplete([self] {
                OvenControl_Kitchen* c = self.get();
                if (!c) {
                    return;
                }
                if (plat::SpriteRenderer* red = c->_redLight.get()) {
                    red->gameObject().setActive(false);
                }
                if (plat::SpriteRenderer* green = c->_greenLight.get()) {
                    green->gameObject().setActive(true);
                }
                if (ItemDefSwipe_2* up = c->_swipeUpCatcher.get()) {
                    up->enableInteraction(false);
                }
                if (ItemDefSwipe_2* down = c->_swipeDownCatcher.get()) {
                    down->enableInteraction(true);
                }
                c->baked_ = true;
            });
}

void OvenControl_Kitchen::doorOpenedAgain() {
    if (ItemDefClick* cake = FF_Cake.get()) {
        cake->gameObject().setActive(true);
    }
    if (plat::SpriteRenderer* form = _cakeForm.get()) {
        form->gameObject().setActive(false);
    }
}

} // namespace game

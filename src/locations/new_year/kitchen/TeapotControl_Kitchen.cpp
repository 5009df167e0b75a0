/*
 * Swaps a cold teapot for a hot one and pours it into a cup, in steps started by drag events and
 * carried on by tween completions. Placing the cold pot calls onStove(), which fades in the red
 * pot, lid and steam, then starts the rattle and enables the hot pot's drag. Lifting the hot pot
 * stops steam and rattle, a missed drop restores them, and a good drop runs poured().
 * _initialCoverLocPos is shared by rattle() and stopRattle() and must be recorded before the first
 * rattle.
 */
#include "locations/new_year/kitchen/TeapotControl_Kitchen.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

void setLayer(plat::SpriteRenderer* sr, const char* layer) {
    if (sr) {
        sr->setSortingLayerName(layer);
    }
}

} // namespace

void TeapotControl_Kitchen::onStarted() {
    if (plat::SpriteRenderer* lid = _redTeapotCover.get()) {
        _initialCoverLocPos = lid->gameObject().transform().localPosition();
    }
    plat::Handle<TeapotControl_Kitchen> self(this);
    if (ItemDefDrag_2* cold = _teapot.get()) {
        cold->actionFinishedCallback.add([self] {
            if (self) {
                setLayer(self->_teaPotCover.get(), "Layer_2");
                self->onStove();
            }
        });
        cold->onTouchedDown.add([self] {
            if (self) {
                // The lid is a separate sprite, so it is raised with the dragged pot and lowered
                // again whichever way the drag ends.
                setLayer(self->_teaPotCover.get(), "VeryTop");
            }
        });
        cold->onMovedBackAfterOutsidePlaced.add([self] {
            if (self) {
                setLayer(self->_teaPotCover.get(), "Layer_2");
            }
        });
    }
    if (ItemDefDrag_2* hot = _redTeapotDrag.get()) {
        hot->onTouchedDown.add([self] {
            if (self) {
                setLayer(self->_redTeapotCover.get(), "VeryTop");
                self->steam(false);
                self->stopRattle();
            }
        });
        hot->onMovedBackAfterOutsidePlaced.add([self] {
            if (self) {
                setLayer(self->_redTeapotCover.get(), "Layer_2");
                self->steam(true);
                self->rattle();
            }
        });
        hot->actionFinishedCallback.add([self] {
            if (self) {
                self->poured();
            }
        });
    }
}

void TeapotControl_Kitchen::steam(bool shown) {
    if (plat::SpriteRenderer* s = _redTeapotSteam.get()) {
        s->gameObject().setActive(shown);
    }
}

void TeapotControl_Kitchen::onStove() {
    plat::SpriteRenderer* pot = _redTeapot.get();
    plat::SpriteRenderer* lid = _redTeapotCover.get();
    plat::SpriteRenderer* steamSr = _redTeapotSteam.get();
    if (!pot || !lid || !steamSr) {
        return;
    }
    // Transparent first, then active, so nothing flashes before the fades begin.
    for (plat::SpriteRenderer* sr : {pot, lid, steamSr}) {
        sr->setColor(plat::Color::white().withAlpha(0.0f));
        sr->gameObject().setActive(true);
    }
    auto& tweens = engine().tweens();
    steamSr->gameObject().transform().setLocalScale({0.0f, 0.0f, 0.0f});
    fade(*pot, 1.0f, 2.0f).setEase(plat::Ease::Linear);
    // The steam reaches full size in 1 second while its opacity takes 2, so it goes on thickening
    // after it has stopped growing.
    tweens.scale(steamSr->gameObject(), glm::vec3{1.0f, 1.0f, 0.0f}, 1.0f).setEase(plat::Ease::Linear);
    plat::Handle<plat::SpriteRenderer> steamRef(steamSr);
    fade(*steamSr, 1.0f, 2.0f).setEase(plat::Ease::Linear).onComplete([steamRef] {
        if (plat::SpriteRenderer* s = steamRef.get()) {
            // From here the steam pulses endlessly between full and half opacity, one second each
            // way.
            fade(*s, 0.5f, 1.0f).setEase(plat::Ease::Linear).setLoops(-1, plat::LoopType::Yoyo);
        }
    });
    plat::Handle<TeapotControl_Kitchen> self(this);
    fade(*lid, 1.0f, 2.0f).setEase(plat::Ease::Linear).onComplete([self] {
        TeapotControl_Kitchen* c = self.get();
        if (!c) {
            return;
        }
        SoundManager::PlaySound(c->_kettleWhistle, 1.0f);
        // The cold pot is hidden only now that the red one is fully opaque, so there is no moment
        // without a visible pot.
        if (ItemDefDrag_2* cold = c->_teapot.get()) {
            cold->gameObject().setActive(false);
        }
        c->rattle();
        if (ItemDefDrag_2* hot = c->_redTeapotDrag.get()) {
            hot->enableInteraction(true);
        }
    });
}

void TeapotControl_Kitchen::rattle() {
    plat::SpriteRenderer* lid = _redTeapotCover.get();
    if (!lid) {
        return;
    }
    plat::GameObject& go = lid->gameObject();
    // Clears an earlier rattle, so repeated calls don't run competing rotations on the lid.
    engine().tweens().killTweensOf(go);
    // Set from the recorded position, not the current one: a second call still gives 0.065 above
    // rest, not 0.13.
    go.transform().setLocalPosition(_initialCoverLocPos + glm::vec3{0.0f, 0.065f, 0.0f});
    plat::Handle<plat::GameObject> lidRef(&go);
    // A short first tilt takes a level lid to -10 degrees; the loop then swings between -10 and
    // 10. Ten degrees in 0.075 s and twenty in 0.15 s are the same speed, so the join doesn't
    // show.
    engine()
        .tweens()
        .rotateLocal(go, {0.0f, 0.0f, -10.0f}, 0.075f)
        .setEase(plat::Ease::Linear)
        .onComplete([lidRef] {
            if (plat::GameObject* l = lidRef.get()) {
                plat::Engine::current()
                    .tweens()
                    .rotateLocal(*l, {0.0f, 0.0f, 10.0f}, 0.15f)
                    .setEase(plat::Ease::Linear)
                    .setLoops(-1, plat::LoopType::Yoyo);
            }
        });
}

bool TeapotControl_Kitchen::isRattling() const {
    const plat::SpriteRenderer* lid = _redTeapotCover.get();
    return lid && engine().tweens().isTweening(lid->gameObject());
}

void TeapotControl_Kitchen::stopRattle() {
    plat::SpriteRenderer* lid = _redTeapotCover.get();
    if (!lid) {
        return;
    }
    plat::GameObject& go = lid->gameObject();
    // Killing comes first, as a live tween would overwrite the reset. It leaves the lid tilted and
    // raised, hence both resets.
    engine().tweens().killTweensOf(go);
    go.transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
    go.transform().setLocalPosition(_initialCoverLocPos);
}

void TeapotControl_Kitchen::poured() {
    plat::SpriteRenderer* water = _water.get();
    plat::SpriteRenderer* cup = FindableCup.get();
    if (!water || !cup) {
        return;
    }
    water->gameObject().setActive(true);
    cup->setColor(plat::Color::white().withAlpha(0.0f));
    cup->gameObject().setActive(true);
    plat::Handle<TeapotControl_Kitchen> self(this);
    fade(*cup, 1.0f, 1.5f).setEase(plat::Ease::Linear).onComplete([self] {
        TeapotControl_Kitchen* c = self.get();
        if (!c || !c->FindableCup || !c->_water) {
            return;
        }
        // The cup becomes clickable as soon as it is fully visible, while the water has yet to
        // fade.
        if (auto* click = c->FindableCup->gameObject().getComponent<ItemDefClick>()) {
            click->enableInteraction(true);
        }
        fade(*c->_water, 0.0f, 0.6f).setEase(plat::Ease::Linear).onComplete([self] {
            TeapotControl_Kitchen* k = self.get();
            if (!k || !k->_redTeapot) {
                return;
            }
            // Only after the water is gone does the pot go back, upright, to _returnPos; the lid,
            // raised when the pot was touched, returns to its usual layer as the move starts.
            auto& tweens = k->engine().tweens();
            plat::GameObject& pot = k->_redTeapot->gameObject();
            tweens.moveLocal(pot, {k->_returnPos, 0.0f}, 0.4f).setEase(plat::Ease::Linear);
            tweens.rotateLocal(pot, {0.0f, 0.0f, 0.0f}, 0.4f).setEase(plat::Ease::Linear);
            setLayer(k->_redTeapotCover.get(), "Layer_2");
        });
    });
}

} // namespace game

/*
 * Runs the crow and the brush as two chains of tweens, where the end of one step starts the next.
 * A swipe leads through OnBirdSwiped to fly, and the brush's finished event leads through
 * OnBrushPlaced to shoeCleaned. The chains meet in isBirdFly, which the brush's placing condition
 * reads. Callbacks hold Handles and test them, because the component may be gone by the time a
 * tween ends.
 */
#include "locations/part3/reunion/ShoeControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part3/reunion/BirdClickSwipe.h"
#include "platform/scene/Engine.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

namespace game::Part_3::_13_Reunion {

void ShoeControl::onStarted() {
    setShown(shoe, false);
    plat::Handle<ShoeControl> self(this);
    if (BirdClickSwipe* c = crow.get()) {
        c->OnBirdSwiped.add([self](SwipeDirection dir) {
            if (self) {
                self->OnBirdSwiped(dir);
            }
        });
    }
    // The lambda reads the flag whenever the condition is asked, not once at start; with the
    // component gone it answers false.
    if (ItemDefDrag_2* brush = brushDrag.get()) {
        brush->additionalConditionForPlacing.add([self] { return self && self->isBirdFly; });
    }
}

void ShoeControl::OnBirdSwiped(SwipeDirection) {
    BirdClickSwipe* c = crow.get();
    if (!c || isBirdFly) {
        return;
    }
    // Set before the hop starts, so a second swipe returns early instead of starting another
    // tween. The brush's condition holds from here on, even while the crow is still in the air.
    isBirdFly = true;
    plat::Handle<ShoeControl> self(this);
    // birdTopPos is a height added to the crow's current local y, while the brush positions are
    // used as local y values directly. From y 1.0 with birdTopPos 0.5 the crow hops to 1.5.
    const float top = c->transform().localPosition().y + birdTopPos;
    engine()
        .tweens()
        .moveLocalY(c->gameObject(), top, birdJumpDur)
        .setEase(plat::Ease::OutQuad)
        .onComplete([self] {
            if (self) {
                self->fly();
            }
        });
}

void ShoeControl::fly() {
    BirdClickSwipe* c = crow.get();
    if (!c || crowTargetPos.empty()) {
        return;
    }
    const int pick = engine().random().range(0, static_cast<int>(crowTargetPos.size()));
    plat::GameObject* target = crowTargetPos[static_cast<std::size_t>(pick)].get();
    if (!target) {
        return;
    }
    const glm::vec3 to = target->transform().localPosition();
    plat::Transform& tr = c->transform();
    // Mirrors the crow only when the target lies at a smaller x: going from x 2 to x -3, a scale
    // of 1 becomes -1.
    if (to.x < tr.localPosition().x) {
        glm::vec3 s = tr.localScale();
        s.x = -s.x; // faces its way
        tr.setLocalScale(s);
    }
    plat::Handle<plat::GameObject> bird(&c->gameObject());
    // With setSpeedBased, CROW_SPEED is a speed and not a duration: 3.4 units at 1.7 per second
    // take 2 seconds, after flyDelay.
    engine()
        .tweens()
        .moveLocal(c->gameObject(), to, CROW_SPEED)
        .setSpeedBased()
        .setDelay(flyDelay)
        .setEase(plat::Ease::Linear)
        .onComplete([bird] {
            if (plat::GameObject* b = bird.get()) {
                b->setActive(false);
            }
        });
}

void ShoeControl::OnBrushPlaced() {
    plat::GameObject* brush = brushOnTop.get();
    if (!brush) {
        return;
    }
    plat::Handle<ShoeControl> self(this);
    plat::TweenManager& tw = engine().tweens();
    tw.moveLocalY(*brush, brushDownPos, 0.7f).setEase(plat::Ease::OutSine).onComplete([self] {
        plat::GameObject* b = self ? self->brushOnTop.get() : nullptr;
        if (!b) {
            return;
        }
        // Each Yoyo leg reverses the one before, so the odd SCRUB_LEGS leaves the brush at
        // brushCleanTopPos; an even count would end at brushDownPos. Seven legs of 0.2 seconds
        // take 1.4 seconds.
        self->engine()
            .tweens()
            .moveLocalY(*b, self->brushCleanTopPos, 0.2f)
            .setEase(plat::Ease::Linear)
            .setLoops(SCRUB_LEGS, plat::LoopType::Yoyo)
            .onStepComplete([self] {
                if (self) {
                    SoundManager::PlaySound(self->brushSound, 1.0f);
                }
            })
            .onComplete([self] {
                if (self) {
                    self->shoeCleaned();
                }
            });
    });
}

void ShoeControl::shoeCleaned() {
    setShown(shoe, true);
    if (ItemDefClick* s = shoe.get()) {
        s->enableInteraction(true);
    }
    plat::GameObject* brush = brushOnTop.get();
    if (!brush) {
        return;
    }
    plat::Handle<ShoeControl> self(this);
    engine().tweens().moveLocalY(*brush, brushFinalTopPos, 0.5f).onComplete([self] {
        plat::GameObject* b = self ? self->brushOnTop.get() : nullptr;
        if (!b) {
            return;
        }
        b->setActive(false);
        if (ItemDefClick* s = self->shoe.get()) {
            s->transform().setParent(b->transform().parent(), true);
        }
    });
}

} // namespace game::Part_3::_13_Reunion

/*
 * Carries the flower puzzle from tap to flower through chained tweens. The valve raises the water
 * in the first can and then lets that can be dragged; placing it shows a second can that swings
 * and empties, and the end of the swing starts the growth. The stem grows before the flower, and
 * the collectable then replaces both.
 */
#include "locations/part3/reunion/FlowerControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/FrameAnimation.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game::Part_3::_13_Reunion {

void FlowerControl::onStarted() {
    setShown(canStreams, false);
    // The level set in the scene counts as empty. It must be read before the fill moves the water,
    // as pouring later uses it as the end level.
    if (plat::SpriteRenderer* w = waterInCan_2.get()) {
        waterOriginPos = w->transform().localPosition().y;
    }
}

void FlowerControl::OnValveClicked() {
    if (FrameAnimation* valve = valveAnim.get()) {
        valve->StartAnim();
    }
    setShown(waterStream, true);
    plat::SpriteRenderer* water = waterInCan_2.get();
    if (!water) {
        return;
    }
    plat::Handle<FlowerControl> self(this);
    engine().tweens().moveLocalY(water->gameObject(), waterTopPos, fillDuration).onComplete([self] {
        if (!self) {
            return;
        }
        if (FrameAnimation* valve = self->valveAnim.get()) {
            valve->StopAnim();
        }
        setShown(self->waterStream, false);
        // The can becomes usable only when the fill is done, so this callback is what opens the
        // next step.
        if (ItemDefDrag_2* can = self->can_2.get()) {
            can->enableInteraction(true);
        }
    });
}

void FlowerControl::OnCan_2_Placed() {
    setShown(canStreams, true);
    wateringAudioSource = SoundManager::PlaySound(wateringSound, 1.0f);
    plat::GameObject* can = can_3.get();
    if (!can) {
        return;
    }
    can->setActive(true);
    can->transform().setLocalPosition({startEndPosCan_3.x, can->transform().localPosition().y, 0.0f});
    plat::TweenManager& tw = engine().tweens();
    plat::Handle<FlowerControl> self(this);
    // Six legs share pourDuration: at the default 1.2 s each takes 0.2 s. The even count brings
    // the can back to its starting x.
    tw.moveLocalX(*can, startEndPosCan_3.y, pourDuration / SWING_LEGS)
        .setEase(plat::Ease::Linear)
        .setLoops(SWING_LEGS, plat::LoopType::Yoyo)
        .onComplete([self] {
            if (!self) {
                return;
            }
            setShown(self->can_3, false);
            if (plat::AudioSource* s = self->wateringAudioSource.get()) {
                s->stop();
            }
            self->grow();
        });
    // The level falls from waterTopPos to the stored empty level over the same pourDuration, so
    // the can runs dry as the swing ends.
    if (plat::GameObject* water = waterInCan_3.get()) {
        const glm::vec3 p = water->transform().localPosition();
        water->transform().setLocalPosition({p.x, waterTopPos, 0.0f});
        tw.moveLocalY(*water, waterOriginPos, pourDuration);
    }
}

void FlowerControl::grow() {
    plat::GameObject* s = stem.get();
    plat::GameObject* f = flower.get();
    if (!s || !f) {
        return;
    }
    s->setActive(true);
    // Growth starts from zero, whatever scale the scene gave the stem; the flower gets the same
    // treatment once the stem is full size.
    s->transform().setLocalScale(glm::vec3(0.0f));
    plat::Handle<FlowerControl> self(this);
    engine().tweens().scale(*s, stemFinalScale, 1.0f).onComplete([self] {
        plat::GameObject* fl = self ? self->flower.get() : nullptr;
        if (!fl) {
            return;
        }
        fl->setActive(true);
        fl->transform().setLocalScale(glm::vec3(0.0f));
        self->engine().tweens().scale(*fl, self->flowerFinalScale, 0.5f).onComplete([self] {
            if (!self) {
                return;
            }
            // flowerPartsParent goes off only after the collectable is shown, so the flower is not
            // missing in between.
            setShown(self->flowerCollect, true);
            setShown(self->flowerPartsParent, false);
        });
    });
}

} // namespace game::Part_3::_13_Reunion

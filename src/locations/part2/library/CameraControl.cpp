/*
 * Takes the vase scene through its stages as scene events arrive. Moving the covering objects
 * wakes the hammer and the brush; placing the hammer swaps the whole vase for the broken one with
 * the dusty camera, and sets the flag the brush's placing condition reads. Placing the brush fades
 * the dust, enables the camera and runs a scrubbing animation with sound, whose end stops the
 * sound and hides the brush.
 */
#include "locations/part2/library/CameraControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CameraControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    setShown(vase, true);
    setShown(vaseBroken, false);
    setShown(cameraDust, false);
    setShown(cam, false);
    setShown(brushAnimated, false);
    plat::Handle<CameraControl> self(this);
    if (ItemDefDrag_2* b = brush.get()) {
        b->additionalConditionForPlacing.add([self] { return self && self->isHammerPlaced_; });
    }
}

void CameraControl::wake(ItemInter* item) {
    if (item) {
        item->enableInteraction(true);
    }
}

void CameraControl::rock1Moved() {
    wake(hammer.get());
}

void CameraControl::hummerAboveHummerMoved() {
    wake(hammer.get());
}

void CameraControl::rock2Moved() {
    wake(brush.get());
}

void CameraControl::hummerAboveBrushMoved() {
    wake(brush.get());
}

void CameraControl::hammerPlaced() {
    isHammerPlaced_ = true;
    isCameraAvailable_ = true;
    setShown(vase, false);
    setShown(vaseBroken, true);
    setShown(cameraDust, true);
    setShown(cam, true);
}

void CameraControl::enableCamera() {
    if (ItemDefClick* c = cam.get()) {
        c->enableInteraction(true);
    }
}

void CameraControl::brushPlaced() {
    isCameraAvailable_ = true;
    // One stroke lasts as long as the sound clip, or 1 s without one. With a 0.8 s clip the five
    // strokes take 4 s, and so does the dust fade of 5 lengths; changing only one of the two
    // constants would make them end apart.
    const float stroke = dustCleaningSound ? dustCleaningSound->duration() : 1.0f;
    if (plat::SpriteRenderer* dust = cameraDust.get()) {
        plat::Handle<plat::SpriteRenderer> d(dust);
        fade(*dust, 0.0f, DUST_FADE_LENGTHS * stroke).onComplete([d] {
            if (d) {
                d->gameObject().setActive(false);
            }
        });
    }
    // Done before the check below, so a scene without the animated brush still gets a usable
    // camera.
    enableCamera();
    plat::GameObject* scrub = brushAnimated.get();
    if (!scrub) {
        return;
    }
    scrub->setActive(true);
    // Played on this object's own source, which lets brushAnimFinished stop it.
    SoundManager::shared().PlaySound(audioSource_.get(), dustCleaningSound, true, 0.0f);
    plat::Handle<CameraControl> self(this);
    // Yoyo reverses every second stroke, so five strokes end at BRUSH_ANGLE, where the brush is
    // hidden.
    engine()
        .tweens()
        .rotate(*scrub, {0.0f, 0.0f, BRUSH_ANGLE}, stroke)
        .setEase(plat::Ease::Linear)
        .setLoops(BRUSH_STROKES, plat::LoopType::Yoyo)
        .onComplete([self] {
            CameraControl* c = self.get();
            if (!c) {
                return;
            }
            c->brushAnimFinished();
            c->enableCamera();
            setShown(c->brushAnimated, false);
        });
}

void CameraControl::brushAnimFinished() {
    if (plat::AudioSource* a = audioSource_.get()) {
        a->stop();
    }
}

} // namespace game

/*
 * Takes a shot: the shutter locks the camera, plays its sound and flashes, and then the result of
 * the last drop picks the photo. A right photo slides out and the camera stays locked. A wrong one
 * is a clone that slides out, unlocks the camera and falls away. Callbacks hold handles and check
 * them, as the objects may be gone when a tween ends.
 */
#include "locations/part3/radad/PolaroidControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/radad/PolaroidDrag.h"
#include "platform/render/MaskInteraction.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void PolaroidControl::enableCamera(bool enable) {
    if (PolaroidDrag* camera = polaroid.get()) {
        camera->enableInteraction(enable);
    }
}

void PolaroidControl::OnShutterClicked() {
    enableCamera(false);
    SoundManager::shared().PlaySound(audioSource.get(), shutterClip, false, 0.0f);
    plat::Handle<PolaroidControl> self(this);
    auto developed = [self] {
        PolaroidControl* c = self.get();
        if (!c) {
            return;
        }
        // Both paths below lock the camera again at once; the wrong one unlocks it when its photo
        // is out or cannot be made.
        c->enableCamera(true);
        if (c->isRightPlaced) {
            c->TakeRightPhoto();
            return;
        }
        if (ItemDefClick* shutter = c->shutterButton.get()) {
            shutter->enableInteraction(true);
        }
        c->TakeWrongPhoto();
    };
    plat::SpriteRenderer* flash = shutterImage.get();
    if (!flash) {
        developed();
        return;
    }
    auto& tweens = engine().tweens();
    // Up for 0.2 s and down for 0.2 s, so the photo starts 0.4 s after the click.
    tweens.sequence(*flash)
        .append(fade(*flash, 1.0f, FLASH))
        .append(fade(*flash, 0.0f, FLASH))
        .appendCallback(developed);
}

void PolaroidControl::TakeRightPhoto() {
    enableCamera(false);
    ItemInter* photo = photoCollect.get();
    if (!photo) {
        return;
    }
    plat::GameObject& go = photo->gameObject();
    go.setActive(true);
    const float z = go.transform().localPosition().z;
    go.transform().setLocalPosition({wrongPhotoPosStart, z});
    engine().tweens().moveLocal(go, {wrongPhotoPosEnd, z}, PHOTO_OUT);
}

void PolaroidControl::TakeWrongPhoto() {
    enableCamera(false);
    plat::GameObject* sample = wrongPhotoSample.get();
    PolaroidDrag* camera = polaroid.get();
    if (!sample || !camera) {
        enableCamera(true);
        return;
    }
    // Cloned under the camera, so the start and end points are local to it. The sample stays for
    // the next try.
    plat::GameObject& photo = engine().clone(*sample, &camera->gameObject());
    photo.setActive(true);
    const float z = photo.transform().localPosition().z;
    photo.transform().setLocalPosition({wrongPhotoPosStart, z});
    plat::Handle<PolaroidControl> self(this);
    plat::Handle<plat::GameObject> copy(&photo);
    engine().tweens().moveLocal(photo, {wrongPhotoPosEnd, z}, PHOTO_OUT).onComplete([self, copy] {
        PolaroidControl* c = self.get();
        plat::GameObject* p = copy.get();
        if (c && p) {
            c->dropWrongPhoto(*p);
        }
    });
}

void PolaroidControl::dropWrongPhoto(plat::GameObject& photo) {
    enableCamera(true);
    auto* sr = photo.getComponent<plat::SpriteRenderer>();
    PolaroidDrag* camera = polaroid.get();
    if (sr) {
        sr->setMaskInteraction(plat::MaskInteraction::None);
        if (plat::SpriteRenderer* camSr = camera ? camera->srs() : nullptr) {
            sr->setSortingLayerName(camSr->sortingLayerName());
            sr->setSortingOrder(camSr->sortingOrder() + 1);
        }
    }
    // From here the photo hangs on this object, so dragging the camera no longer carries it. Local
    // z is read afterwards because it belongs to the new parent.
    photo.transform().setParent(&transform(), true);
    auto& tweens = engine().tweens();
    const float z = photo.transform().localPosition().z;
    tweens.jumpLocal(photo, {wrongPhotoPosBottom, z}, 1.0f, 1, DROP).setEase(plat::Ease::InCubic);
    // Rocks without end, so it has to be killed before the photo is destroyed below.
    tweens.rotateLocal(photo, glm::vec3(ROCK_ANGLE), ROCK).setLoops(-1, plat::LoopType::Yoyo);
    plat::Handle<plat::GameObject> copy(&photo);
    // Lasts DROP like the jump, so its end is also the end of the fall.
    tweens.scale(photo, photo.transform().localScale() * targetScaleFactor, DROP).onComplete([copy] {
        if (plat::GameObject* p = copy.get()) {
            p->engine().tweens().killTweensOf(*p);
            p->engine().destroy(*p);
        }
    });
}

} // namespace game

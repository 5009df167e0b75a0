/*
 * Ends the location through a chain of steps. activate marks the moon as placed, which lets the
 * mirror accept a drop in the light; the mirror's placement calls mirrorPlaced, which plays the
 * portal clip, and the end of that clip calls complete. Closing the narrative cloud leads to
 * complete as well.
 */
#include "locations/part1/bedroom/ItemLastMoon.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/bedroom/ItemMirror.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

void ItemLastMoon::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    if (plat::GameObject* light = moonLight.get()) {
        light->setActive(false);
    }
    if (plat::SkeletonAnimation* p = portal.get()) {
        p->gameObject().setActive(false);
    }
    // A repeated Initialize drops the old subscription first, or one placement would open the
    // portal twice. The subscribed mirror is kept apart from the public handle, so the token is
    // removed from the mirror that issued it even if the handle was changed.
    if (ItemMirror* m = subscribedMirror_.get()) {
        m->mirrorPlacedCallback.remove(mirrorToken_);
    }
    subscribedMirror_ = {};
    if (ItemMirror* m = mirror.get()) {
        plat::Handle<ItemLastMoon> self(this);
        mirrorToken_ = m->mirrorPlacedCallback.add([self] {
            if (ItemLastMoon* moon = self.get()) {
                moon->mirrorPlaced();
            }
        });
        subscribedMirror_ = m;
    }
    if (NarrativeCloud* cloud = narrative.get()) {
        cloud->gameObject().setActive(false);
    }
}

void ItemLastMoon::activate() {
    setIsPlaced(true); // the mirror's placement test reads this
    if (plat::GameObject* light = moonLight.get()) {
        light->setActive(true);
    }
    engine()
        .tweens()
        .moveLocal(gameObject(), glm::vec3(endPos, 0.0f), MOVE_DURATION)
        .setEase(plat::Ease::Linear);
}

void ItemLastMoon::mirrorPlaced() {
    SoundManager::PlaySound(SoundManager::shared().SfxData().portalOpenSound, 1.0f);
    if (plat::SkeletonAnimation* p = portal.get()) {
        p->gameObject().setActive(true);
        p->setAnimation(0, PORTAL_ANIM, false);
        clips_.once(*p, PORTAL_ANIM, [this] { complete(); });
    }
    if (ItemMirror* m = subscribedMirror_.get()) {
        m->mirrorPlacedCallback.remove(mirrorToken_);
    }
    subscribedMirror_ = {};
}

void ItemLastMoon::narrativeCloudClosed() {
    complete();
}

// The location ends once, whatever fires after: the portal's first completion or the cloud.
void ItemLastMoon::complete() {
    if (isCompleted_) {
        return;
    }
    // Set before the callback runs, so a call that comes back here during it returns at once.
    isCompleted_ = true;
    clips_.clear();
    lastActionCompletedCallback.invoke(true);
}

} // namespace game

/*
 * Pulls one plank for each placing of the hammer. OnHammerPlaced claims the next index, hides the
 * drag item and slides the scene's hammer with the plank as its child; pulled then frees the
 * plank, drops it on its target and gives the drag item back. The plank, start, end and target
 * lists are parallel, matched by index, and plankIndex counts the planks already claimed.
 */
#include "locations/part3/reunion/TelescopeControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game::Part_3::_13_Reunion {

void TelescopeControl::onStarted() {
    plat::GameObject* h = hammer.get();
    if (!h) {
        return;
    }
    hammerOriginPos = glm::vec2(h->transform().localPosition());
    h->setActive(false);
    hammerSr = h->getComponent<plat::SpriteRenderer>();
}

void TelescopeControl::hammerDragShown(bool shown) {
    if (ItemDefDrag_2* d = hammerDrag.get()) {
        d->enableInteraction(shown);
        setSpriteShown(hammerDrag, shown);
    }
}

void TelescopeControl::OnHammerPlaced() {
    const int count = static_cast<int>(planks.size());
    plat::GameObject* h = hammer.get();
    if (plankIndex >= count || !h) {
        return; // every plank is off
    }
    const int i = plankIndex;
    const std::size_t at = static_cast<std::size_t>(i);
    plat::SpriteRenderer* plank = planks[at].get();
    plat::GameObject* start = at < hammerStartMovePos.size() ? hammerStartMovePos[at].get() : nullptr;
    plat::GameObject* end = at < hammerEndMovePos.size() ? hammerEndMovePos[at].get() : nullptr;
    // Advanced before the checks below, so a missing plank or marker still uses up its turn. With
    // three planks, the third placing makes plankIndex 3 and enables the telescope as that pull
    // begins.
    plankIndex += 1;
    if (ItemDefClick* t = telescope.get()) {
        t->enableInteraction(plankIndex >= count);
    }
    if (!plank || !start || !end) {
        return;
    }
    plat::TweenManager& tw = engine().tweens();
    tw.killTweensOf(*h);
    h->setActive(true);
    h->transform().setLocalPosition(glm::vec3(hammerOriginPos, 0.0f));
    if (plat::SpriteRenderer* sr = hammerSr.get()) {
        sr->setSortingLayerName(plank->sortingLayerName());
        // One order below the plank on the same layer, so the hammer draws behind it: plank 5,
        // hammer 4.
        sr->setSortingOrder(plank->sortingOrder() - 1);
    }
    // Hidden and disabled until pulled runs, which keeps a second placing from starting in the
    // middle of a slide.
    hammerDragShown(false);
    h->transform().setLocalPosition(start->transform().localPosition());
    // As a child of the hammer, the plank is carried along by the hammer's tween and needs none of
    // its own.
    plank->transform().setParent(&h->transform(), true);
    // The slide lasts as long as its sound, so another clip changes the speed of the pull; without
    // a clip it takes half a second.
    const float slide = plankSlideSound ? plankSlideSound->duration() : 0.5f;
    plat::Handle<TelescopeControl> self(this);
    tw.moveLocal(*h, end->transform().localPosition(), slide)
        .setDelay(PULL_DELAY)
        .setEase(plat::Ease::Linear)
        .onStart([self] {
            if (self) {
                SoundManager::PlaySound(self->plankSlideSound, 1.0f);
            }
        })
        .onComplete([self, i] {
            // The index is captured by value, because plankIndex has already moved past this
            // plank.
            if (self) {
                self->pulled(i);
            }
        });
}

void TelescopeControl::pulled(int i) {
    hammerDragShown(true);
    plat::GameObject* h = hammer.get();
    const std::size_t at = static_cast<std::size_t>(i);
    plat::SpriteRenderer* plank = planks[at].get();
    plat::GameObject* target = at < planksTargets.size() ? planksTargets[at].get() : nullptr;
    if (!h || !plank) {
        return;
    }
    // The plank must leave the hammer before the hammer is deactivated, or it would vanish with
    // its parent.
    plank->transform().setParent(h->transform().parent(), true);
    h->setActive(false);
    if (!target) {
        return;
    }
    plat::TweenManager& tw = engine().tweens();
    plat::GameObject& go = plank->gameObject();
    tw.rotate(go, target->transform().eulerAngles(), PLANK_DROP_TIME).setEase(plat::Ease::InSine);
    plat::Handle<TelescopeControl> self(this);
    // The drop uses world position and rotation, so a target may sit under another parent than the
    // plank.
    tw.move(go, target->transform().position(), PLANK_DROP_TIME)
        .setEase(plat::Ease::InSine)
        .onComplete([self] {
            if (self) {
                SoundManager::PlaySound(self->plankSound, 1.0f);
            }
        });
}

} // namespace game::Part_3::_13_Reunion

/*
 * Opens the parcel in two steps that must come in order: swiping the roll off sets a flag, and the
 * knife's placing condition reads it. Placing the knife plays the cut sound and moves a separate
 * knife object along the cut, and the end of that move swaps the closed box for the opened one.
 */
#include "locations/part2/fbi_storage/StampControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void StampControl::onStarted() {
    setShown(boxClosed, true);
    setShown(boxOpened, false);
    plat::Handle<StampControl> self(this);
    if (ItemDefDrag_2* k = knife.get()) {
        k->additionalConditionForPlacing.add([self] { return self && self->isPaperRollRemoved_; });
    }
}

void StampControl::paperRollSwiped() {
    if (ItemDefSwipe_2* roll = paperRollToSwipe.get()) {
        plat::GameObject& go = roll->gameObject();
        const float height = go.transform().localPosition().y + ROLL_JUMP;
        engine()
            .tweens()
            .jumpLocal(go, {paperRollTargetPos, 0.0f}, height, 1, ROLL_DUR)
            .setEase(plat::Ease::Linear);
        // The roll can be swiped off just once.
        roll->enableInteraction(false);
    }
    // The flag is set without waiting for the jump to end, so the knife is allowed while the roll
    // is still flying.
    isPaperRollRemoved_ = true;
}

void StampControl::knifePlaced() {
    SoundManager::PlaySound(paperCutSound, 1.0f);
    plat::GameObject* cut = knifeToAnimate.get();
    // With no knife object to animate, the box opens straight away.
    if (!cut) {
        setShown(boxClosed, false);
        setShown(boxOpened, true);
        return;
    }
    cut->setActive(true);
    cut->transform().setLocalPosition({cutStartPos, 0.0f});
    // A two-second sound gives a cut of 0.9 * 2 = 1.8 seconds; without a clip the length counts as
    // one second.
    const float length = paperCutSound ? paperCutSound->duration() : 1.0f;
    plat::Handle<StampControl> self(this);
    plat::Handle<plat::GameObject> cutGo(cut);
    engine()
        .tweens()
        .moveLocal(*cut, {cutEndPos, 0.0f}, CUT_SHARE * length)
        .setEase(plat::Ease::Linear)
        .onComplete([self, cutGo] {
            // The two handles are checked apart, so the box still opens if the knife object is
            // gone.
            if (plat::GameObject* g = cutGo.get()) {
                g->setActive(false);
            }
            if (self) {
                setShown(self->boxClosed, false);
                setShown(self->boxOpened, true);
            }
        });
}

} // namespace game

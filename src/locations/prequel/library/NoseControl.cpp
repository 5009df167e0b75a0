/*
 * Ties the nose to the lamp and the glue: the lamp's side decides whether the nose can be picked
 * up, and the placed glue whether it can be set down. gluePlaced() locks nose and lamp while the
 * glue is rubbed on, then restores them.
 */
#include "locations/prequel/library/NoseControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/prequel/library/LampPreqLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void NoseControl::onStarted() {
    plat::Handle<NoseControl> self(this);
    if (ItemDefDrag_2* n = nose.get()) {
        // Asked when the nose is to be placed, so it sees the glue's state at that moment; a lost
        // controller or glue counts as a refusal.
        n->additionalConditionForPlacing.add([self] { return self && self->glue && self->glue->isPlaced(); });
    }
    if (LampPreqLibrary* l = lamp.get()) {
        l->onLampSideChanged.add([self](bool isOnLeft) {
            if (self && self->nose) {
                self->nose->enableInteraction(isOnLeft);
            }
        });
    }
    if (plat::SpriteRenderer* g = glueOnBust.get()) {
        g->gameObject().setActive(false);
    }
}

void NoseControl::gluePlaced() {
    ItemDefDrag_2* n = nose.get();
    LampPreqLibrary* l = lamp.get();
    ItemDefDrag_2* g = glue.get();
    if (!n || !l || !g) {
        return;
    }
    n->enableInteraction(false);
    l->enableInteraction(false);
    g->transform().setLocalPosition(glm::vec3(glueStartPos, 0.0f));
    plat::Handle<NoseControl> self(this);
    // Four yoyo legs of 0.5 s rub the glue there and back twice in 2 s.
    engine()
        .tweens()
        .moveLocal(g->gameObject(), glm::vec3(glueEndPos, 0.0f), 0.5f)
        .setEase(plat::Ease::Linear)
        .setLoops(4, plat::LoopType::Yoyo)
        .onComplete([self] {
            if (!self || !self->nose || !self->lamp || !self->glue) {
                return;
            }
            // Unlocking the lamp reports no side, so the nose's state is worked out from the lamp
            // here.
            self->nose->enableInteraction(self->lamp->isOnLeft());
            self->lamp->enableInteraction(true);
            self->glue->gameObject().setActive(false);
        });
    if (plat::SpriteRenderer* onBust = glueOnBust.get()) {
        onBust->gameObject().setActive(true);
        plat::Color c = onBust->color();
        c.a = 0.0f;
        onBust->setColor(c);
        fade(*onBust, 1.0f, 2.0f);
    }
}

} // namespace game

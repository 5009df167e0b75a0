/*
 * Lets the magnifier be placed only while the shelf is not open, and on its placing uncovers the
 * fingerprint, makes it clickable and fades the magnifier out.
 */
#include "locations/part2/fbi_storage/SafeAndFingerControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"

namespace game {

void SafeAndFingerControl::onStarted() {
    plat::Handle<SafeAndFingerControl> self(this);
    if (ItemDefDrag_2* m = magnifier.get()) {
        m->additionalConditionForPlacing.add([self] {
            ItemShelf_2* shelf = self ? self->boxShelf.get() : nullptr;
            // A missing shelf counts as shut, so it does not block the placing.
            return !shelf || !shelf->isOpened();
        });
    }
}

void SafeAndFingerControl::magnifierPlaced() {
    if (ItemDefClick* f = fingerprint.get()) {
        if (auto* sr = f->gameObject().getComponent<plat::SpriteRenderer>()) {
            // With no mask interaction the print is drawn whole, whatever masks lie over it.
            sr->setMaskInteraction(plat::MaskInteraction::None);
        }
        f->enableInteraction(true);
    }
    ItemDefDrag_2* m = magnifier.get();
    plat::SpriteRenderer* sr = m ? m->gameObject().getComponent<plat::SpriteRenderer>() : nullptr;
    if (!sr) {
        return;
    }
    // The callback runs two seconds later, so it holds a handle and checks that the object still
    // exists.
    plat::Handle<plat::GameObject> go(&m->gameObject());
    fade(*sr, 0.0f, MAGNIFIER_FADE_DUR).setEase(plat::Ease::Linear).onComplete([go] {
        if (plat::GameObject* g = go.get()) {
            g->setActive(false);
        }
    });
}

} // namespace game

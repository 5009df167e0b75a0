/*
 * Hides the safe and the picture at the start, then uncovers them in turn. The sculpture's
 * rotation must finish before the shelf slides and the picture appears; moving the picture then
 * shows the safe.
 */
#include "locations/part2/library/CoinControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemInter.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CoinControl::onStarted() {
    setShown(safe, false);
    setShown(picture, false);
}

void CoinControl::sculptureMoved() {
    plat::GameObject* s = sculpture.get();
    if (!s) {
        return;
    }
    plat::Handle<CoinControl> self(this);
    engine()
        .tweens()
        .rotateLocal(*s, {0.0f, 0.0f, sculptureTargetRot}, TURN_DUR)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            CoinControl* c = self.get();
            if (!c) {
                return;
            }
            SoundManager::PlaySound(c->shelfMoveSound, 1.0f);
            if (plat::GameObject* shelf = c->bookShelf.get()) {
                // The slide lasts as long as its sound, so a 2.5 s clip gives a 2.5 s slide;
                // without a clip it takes TURN_DUR.
                const float slide = c->shelfMoveSound ? c->shelfMoveSound->duration() : TURN_DUR;
                c->engine().tweens().moveLocal(*shelf, {c->shelTargetPos, 0.0f}, slide);
            }
            setShown(c->picture, true);
        });
}

void CoinControl::pictureMoved() {
    if (ItemInter* p = picture.get()) {
        engine().tweens().rotateLocal(p->gameObject(), {0.0f, 0.0f, picTargetRot}, TURN_DUR);
    }
    // Shown at once, while the picture is still turning.
    setShown(safe, true);
}

} // namespace game

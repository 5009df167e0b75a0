/*
 * Drops confetti when the hat is clicked. hatClicked runs the shake first and calls dropConfetti
 * when it completes, or at once when there is no hat object. Pieces take turns through ind, while
 * isBusy marks those in flight; onStarted must have sized isBusy before anything can fall.
 */
#include "locations/code_items/festival/CI_HatControl.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CI_HatControl::onStarted() {
    isBusy.assign(confetti.size(), false);
}

void CI_HatControl::hatClicked() {
    plat::GameObject* h = hat.get();
    if (!h) {
        dropConfetti();
        return;
    }
    plat::Handle<CI_HatControl> self(this);
    engine()
        .tweens()
        .shakeRotation(*h, SHAKE_DURATION, {0.0f, 0.0f, SHAKE_STRENGTH}, SHAKE_VIBRATO, SHAKE_RANDOMNESS,
                       true)
        .onComplete([self] {
            if (self) {
                self->dropConfetti();
            }
        });
}

void CI_HatControl::dropConfetti() {
    // Besides an unstarted component, this stops an empty list from reaching the modulo by zero
    // below.
    if (confetti.empty() || isBusy.size() != confetti.size()) {
        return;
    }
    const auto i = static_cast<std::size_t>(ind);
    // Returning here leaves ind where it is, so the next drop waits for this same piece instead of
    // passing over it.
    if (isBusy[i]) {
        return;
    }
    plat::GameObject* piece = confetti[i].get();
    const plat::GameObject* target = targetPos.get();
    if (piece && target) {
        const glm::vec3 remembered = piece->transform().position();
        const glm::vec3 t = target->transform().position();
        const float x = engine().random().range(t.x - DROP_SPREAD, t.x + DROP_SPREAD);
        isBusy[i] = true;
        plat::Handle<CI_HatControl> self(this);
        plat::Handle<plat::GameObject> pieceRef(piece);
        engine()
            .tweens()
            .move(*piece, {x, t.y, 0.0f}, DROP_DURATION)
            .setEase(plat::Ease::InSine)
            .onComplete([self, pieceRef, remembered, i] {
                // The piece and the control are checked separately, so a surviving piece goes back
                // to its place even if the control is gone.
                if (plat::GameObject* p = pieceRef.get()) {
                    p->transform().setPosition(remembered);
                }
                if (self && i < self->isBusy.size()) {
                    self->isBusy[i] = false;
                }
            });
    }
    // The turn also passes when the piece or target is missing, so one dead handle can't block the
    // rest. With 3 pieces ind runs 0, 1, 2, 0.
    ind = (ind + 1) % static_cast<int>(confetti.size());
}

} // namespace game

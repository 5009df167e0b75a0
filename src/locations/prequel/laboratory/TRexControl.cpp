/*
 * Runs the scissors along their waypoints while the vines fade, then hides the scissors and frees
 * the books. Three things overlap in cut: the move sequence, the vine fades, and a loop that flips
 * the scissors sprite. The loop waits on a flag set by the end of the sequence, so the books stay
 * locked until the path is done.
 */
#include "locations/prequel/laboratory/TRexControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/SequenceRef.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

void TRexControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::SpriteRenderer* s = scissors.get()) {
        s->gameObject().setActive(false);
    }
}

void TRexControl::scissorsPlaced() {
    startRoutine(cut());
}

plat::Routine TRexControl::cut() {
    plat::SpriteRenderer* s = scissors.get();
    if (!s) {
        co_return;
    }
    s->gameObject().setActive(true);
    // Each waypoint takes the same time whatever its distance: 5 points give 4 s, which the vine
    // fades share.
    const float total = SECONDS_PER_POINT * static_cast<float>(scissorsWaypoints.size());
    // Shared by the routine and the tween callback, so it lives as long as either holds it. With
    // no waypoints it starts true, and the snipping loop is skipped.
    auto moveFinished = std::make_shared<bool>(scissorsWaypoints.empty());
    if (!*moveFinished) {
        auto seq = engine().tweens().sequence(s->gameObject());
        for (glm::vec2 p : scissorsWaypoints) {
            seq.append(engine()
                           .tweens()
                           .moveLocal(s->gameObject(), {p, 0.0f}, SECONDS_PER_POINT)
                           .setEase(plat::Ease::Linear));
        }
        seq.appendCallback([moveFinished] { *moveFinished = true; });
    }
    for (auto& v : vines) {
        if (plat::SpriteRenderer* vine = v.get()) {
            plat::Handle<plat::SpriteRenderer> ref(vine);
            // The fade stops at 0.3, so the vine is still faintly visible until it is switched off
            // here.
            fade(*vine, 0.3f, total).onComplete([ref] {
                if (ref) {
                    ref->gameObject().setActive(false);
                }
            });
        }
    }
    bool opened = true;
    while (!*moveFinished) {
        if (plat::SpriteRenderer* sc = scissors.get()) {
            sc->setSprite(opened ? scissorsOpened : scissorsClosed);
        }
        // The sound goes with the closed sprite only: opened at 0 s, closed with a snip at 0.1,
        // opened at 0.2, so about one snip every 0.2 s.
        if (!opened) {
            SoundManager::shared().PlaySound(audioSource_.get(), scissorsSound, false, 0.0f);
        }
        opened = !opened;
        co_await plat::WaitForSeconds{SNIP_SECONDS};
    }
    if (plat::SpriteRenderer* sc = scissors.get()) {
        sc->gameObject().setActive(false);
    }
    if (ItemInter* books = booksStack.get()) {
        books->enableInteraction(true);
    }
}

} // namespace game

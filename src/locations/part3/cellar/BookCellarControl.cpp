/*
 * Turns the hammer's yoyo movement into falls of stones. One routine raises the hammer and starts
 * the strokes; each finished leg calls back to be counted, and every other one drops some stones
 * and plays a clip. The leg count picks the clip, while a separate index remembers how far the
 * stone list has been used. The book opens to clicks once the time for all legs has passed.
 */
#include "locations/part3/cellar/BookCellarControl.h"

#include "core/sound/SoundManager.h"
#include "core/util/Extensions.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <fmt/format.h>

namespace game {

void BookCellarControl::onStarted() {
    stepsCount = 4;
    // Stones fall in list order, so shuffling the list makes each fall take them from random
    // places.
    Extensions::Shuffle(rocks);
}

void BookCellarControl::OnHammerPlaced() {
    startRoutine(MakeAnimation());
}

plat::Routine BookCellarControl::MakeAnimation() {
    ItemDefDrag_2* h = hammer.get();
    if (!h) {
        co_return;
    }
    auto& tweens = engine().tweens();
    plat::GameObject& go = h->gameObject();
    const float z = go.transform().localPosition().z;
    tweens.rotateLocal(go, {0.0f, 0.0f, topRotation}, RAISE);
    co_await tweens.moveLocal(go, {topPos, z}, RAISE);
    // The hammer may have gone during the wait, so its handle is read again before use.
    if (h = hammer.get(); !h) {
        co_return;
    }
    tweens.moveLocal(h->gameObject(), {hitPos, z}, STROKE)
        .setLoops(loopsCount, plat::LoopType::Yoyo)
        .setEase(plat::Ease::InCubic);
    plat::Handle<BookCellarControl> self(this);
    tweens.rotateLocal(h->gameObject(), {0.0f, 0.0f, hitRotation}, STROKE)
        .setLoops(loopsCount, plat::LoopType::Yoyo)
        .setEase(plat::Ease::InCubic)
        .onStepComplete([self] {
            if (BookCellarControl* c = self.get()) {
                c->stroke();
            }
        });
    // Eight legs of 0.3 seconds make 2.4 seconds. The last leg is a return, so no stones depend on
    // its callback.
    co_await plat::WaitForSeconds{STROKE * loopsCount};
    if (ItemDefDrag_2* done = hammer.get()) {
        done->gameObject().setActive(false);
    }
    if (ItemDefClick* b = book.get()) {
        b->enableInteraction(true);
    }
}

void BookCellarControl::stroke() {
    counter += 1;
    // Odd legs are the blows and even ones the returns. Legs 1, 3, 5 and 7, halved below, give
    // clips 0, 1, 2 and 3.
    if (counter % 2 == 0) {
        return;
    }
    plat::Log::line(fmt::format("Step completed: {}", counter));
    DropRocks();
    const std::size_t clip = static_cast<std::size_t>(counter / 2);
    if (clip < rockHitSound.size()) {
        SoundManager::PlaySound(rockHitSound[clip], 1.0f);
    }
}

void BookCellarControl::DropRocks() {
    const int total = static_cast<int>(rocks.size());
    // With eight stones and four steps n is 2: the falls start at 0, 2, 4 and 6 and cover 0 to 2,
    // 2 to 4, 4 to 6 and 6 to 7, the end of the list cutting the last one short.
    const int n = stepsCount > 0 ? total / stepsCount : 0;
    auto& tweens = engine().tweens();
    // Up to and including index + n: each drop shares its last stone with the next one.
    for (int i = index; i <= index + n && i < total; ++i) {
        plat::SpriteRenderer* rock = rocks[static_cast<std::size_t>(i)].get();
        if (!rock) {
            continue;
        }
        plat::Handle<plat::SpriteRenderer> r(rock);
        // The move is speed based, so ROCK_SPEED is a speed and not a time: a stone that starts
        // higher falls for longer.
        tweens.moveLocalY(rock->gameObject(), rockLowerPos, ROCK_SPEED)
            .setSpeedBased()
            .setEase(plat::Ease::InQuad)
            .onComplete([r] {
                if (plat::SpriteRenderer* landed = r.get()) {
                    landed->engine()
                        .tweens()
                        .alpha(
                            *landed, [landed] { return landed->color(); },
                            [landed](const plat::Color& c) { landed->setColor(c); }, 0.0f, ROCK_FADE)
                        .setDelay(ROCK_FADE_DELAY);
                }
            });
    }
    index += n;
}

} // namespace game

/*
 * Throws a crumpled paper along a curve into the bin. setPaperIndex must come first, as it decides
 * where the paper lands and whether it stays; actionFinished then starts the flight, tells the bin
 * and resets the top paper. A paper that doesn't stay is destroyed by a routine once its fade is
 * over.
 */
#include "locations/part1/policeroom/ItemPaperCrumpled.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/policeroom/ItemPaperTop.h"
#include "locations/part1/policeroom/ItemRecycleBin.h"
#include "locations/part1/policeroom/LocPoliceRoom.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemPaperCrumpled::Initialize(Location* loc) {
    ItemDefSwipe_2::Initialize(loc);
    sr_ = gameObject().getComponent<plat::SpriteRenderer>();
}

void ItemPaperCrumpled::setPaperIndex(int i) {
    ItemRecycleBin* bin = recycleBin.get();
    const int n = bin ? static_cast<int>(bin->crumplePaperPos.size()) : 0;
    // With no bin or no resting points there is no destination: the flight ends where it began,
    // and the copy fades away.
    if (n == 0) {
        destPosTr = nullptr;
        destroyOnMoveFinish = true;
        return;
    }
    // With 3 resting points, papers 0, 1 and 2 take their own and stay. Paper 3 and later ones
    // land on a random point and are destroyed, so the pile stops growing.
    const int slot = i < n ? i : engine().random().range(0, n);
    destPosTr = bin->crumplePaperPos[static_cast<std::size_t>(slot)];
    destroyOnMoveFinish = i >= n;
}

void ItemPaperCrumpled::playActionFinishedSound() {
    if (PoliceRoomSounds* sounds = policeRoomSoundsOf(location())) {
        SoundManager::shared().playLocationSound(sounds->paperThrown, 0.0f);
    }
}

plat::Routine ItemPaperCrumpled::fadeOutAndGo(plat::TweenRef fade) {
    co_await fade;
    // Not from inside the fade's own callback: the copy goes at the end of this frame, and its
    // tweens and routines with it.
    engine().tweens().killTweensOf(gameObject());
    engine().destroy(gameObject());
}

void ItemPaperCrumpled::actionFinished() {
    ItemDefSwipe_2::actionFinished();
    if (ItemRecycleBin* bin = recycleBin.get()) {
        // The bin counts as filled when the throw starts, so it can be clicked while the paper is
        // still in the air.
        bin->putPaperCrumpledIn();
    }
    plat::TweenManager& tweens = engine().tweens();
    const glm::vec3 p = transform().position();
    const glm::vec3 dest = destPosTr ? destPosTr->transform().position() : p;
    // The destination comes first in the list, followed by two points to the right of the start.
    // From (2, 1) those are (3.5, 0.5) and (3.5, 1).
    tweens
        .path(gameObject(), {dest, {p.x + 1.5f, p.y - 0.5f, 0.0f}, {p.x + 1.5f, p.y, 0.0f}}, THROW_ANIMATION,
              plat::PathType::CubicBezier, 10)
        .setEase(plat::Ease::Linear);
    if (destroyOnMoveFinish && sr_) {
        plat::Handle<plat::SpriteRenderer> s = sr_;
        plat::TweenRef fade = tweens
                                  .to<plat::Color>(
                                      *sr_, [s] { return s ? s->color() : plat::Color::clear(); },
                                      [s](const plat::Color& c) {
                                          if (s) {
                                              s->setColor(c);
                                          }
                                      },
                                      plat::Color{1.0f, 1.0f, 1.0f, 0.0f}, 3.0f)
                                  .setDelay(THROW_ANIMATION);
        // The fade waits 1.3 s for the landing and then lasts 3 s, so the copy is destroyed about
        // 4.3 s after the throw.
        startRoutine(fadeOutAndGo(fade));
    }
    if (ItemPaperTop* top = paperTop.get()) {
        // The reset lets the top paper be crumpled again, which the isPlaced test in its
        // doubleClicked would otherwise refuse.
        top->ResetItem();
    }
    enableInteraction(false);
}

} // namespace game

/*
 * Takes the radar from its key to the collected map. The key blinks the puzzle on and shows the
 * clicker, a click brings the radar forward over a fading backdrop, and closing plays the same way
 * back. Solving the tiles also ends in closeGame, with the map left ready to collect. The clicker
 * and the backdrop's collider decide which touch counts at each stage.
 */
#include "locations/part2/power_plant/RadarControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/power_plant/ItemPuzzle_15.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <array>
#include <utility>

namespace game {

void RadarControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    openedScaleVector_ = {openedScale, openedScale, 1.0f};
    setShown(puzzle15, false);
    // The flag keeps a repeated Initialize from adding the callback twice.
    if (ItemPuzzle_15* p = puzzle15.get(); p && !subscribed_) {
        subscribed_ = true;
        // The callback may outlive the radar, so it holds a handle and tests it before use.
        plat::Handle<RadarControl> self(this);
        p->gameFinishedCallback.add([self] {
            if (self) {
                self->gameFinished();
            }
        });
    }
    setShown(screenClicker, false);
    if (plat::Collider2D* b = gameBlocker.get()) {
        b->setEnabled(false);
        gameBlockerSR_ = b->gameObject().getComponent<plat::SpriteRenderer>();
        if (plat::SpriteRenderer* sr = gameBlockerSR_.get()) {
            sr->setColor({0.0f, 0.0f, 0.0f, 0.0f});
        }
    }
    setShown(mapCollectable, false);
}

void RadarControl::keyPlaced() {
    setShown(screenClicker, true);
    startRoutine(blinkPuzzle());
}

plat::Routine RadarControl::blinkPuzzle() {
    // The screen warms up: on, off, on, off, then on for good.
    static constexpr std::array<std::pair<bool, float>, 4> blinks{
        {{true, 0.07f}, {false, 0.1f}, {true, 0.1f}, {false, 0.3f}}};
    // The waits add up to 0.57 seconds before the screen stays on.
    for (const auto& [shown, seconds] : blinks) {
        setShown(puzzle15, shown);
        co_await plat::WaitForSeconds{seconds};
    }
    setShown(puzzle15, true);
}

void RadarControl::radarClicked() {
    setShown(screenClicker, false);
    auto& tweens = engine().tweens();
    if (plat::SpriteRenderer* sr = gameBlockerSR_.get()) {
        sr->gameObject().setActive(true);
        plat::Handle<RadarControl> self(this);
        // Outside clicks and the puzzle itself start only when the backdrop has finished fading
        // in, so a click beside the radar cannot close it halfway.
        fade(*sr, BLOCKER_ALPHA, OPEN_DUR).onComplete([self] {
            RadarControl* r = self.get();
            if (!r) {
                return;
            }
            if (plat::Collider2D* b = r->gameBlocker.get()) {
                b->setEnabled(true);
            }
            if (ItemPuzzle_15* p = r->puzzle15.get()) {
                p->openGame();
            }
        });
    }
    // A closing move may still be running and would pull against this one.
    tweens.killTweensOf(gameObject());
    tweens.moveLocal(gameObject(), {openedPosition, 0.0f}, OPEN_DUR);
    tweens.scale(gameObject(), openedScaleVector_, OPEN_DUR);
}

void RadarControl::closeGame() {
    auto& tweens = engine().tweens();
    if (plat::Collider2D* b = gameBlocker.get()) {
        b->setEnabled(false);
    }
    if (plat::SpriteRenderer* sr = gameBlockerSR_.get()) {
        tweens.killTweensOf(*sr);
        plat::Handle<RadarControl> self(this);
        fade(*sr, 0.0f, OPEN_DUR).onComplete([self] {
            RadarControl* r = self.get();
            if (!r) {
                return;
            }
            if (r->gameBlockerSR_) {
                r->gameBlockerSR_->gameObject().setActive(false);
            }
            const ItemPuzzle_15* p = r->puzzle15.get();
            // A finished puzzle leaves the clicker hidden, so the radar cannot be opened again.
            if (!p || !p->isGameFinished()) {
                setShown(r->screenClicker, true);
            }
        });
    }
    if (ItemPuzzle_15* p = puzzle15.get()) {
        p->closeGame();
    }
    tweens.killTweensOf(gameObject());
    tweens.moveLocal(gameObject(), originLocPos(), OPEN_DUR);
    // Depth keeps its scale: a flat 0 would leave the radar's transform without an inverse.
    tweens.scale(gameObject(), {originScale(), transform().localScale().z}, OPEN_DUR);
}

void RadarControl::gameFinished() {
    if (finished_) {
        return;
    }
    finished_ = true;
    setShown(screenClicker, false);
    if (ItemPuzzle_15* p = puzzle15.get()) {
        p->enableInteraction(false);
    }
    // The map can be collected from here on, but its own picture stays hidden until mapCollected
    // shows it.
    setShown(mapCollectable, true);
    setSpriteShown(mapCollectable, false);
    // Plays through the radar's own source so that mapCollected can stop it.
    SoundManager::shared().PlaySound(audioSource_.get(), dotBlinkSound, true, 0.0f);
    closeGame();
}

void RadarControl::mapCollected() {
    setShown(puzzle15, false);
    setSpriteShown(mapCollectable, true);
    if (plat::AudioSource* a = audioSource_.get()) {
        a->stop();
    }
}

} // namespace game

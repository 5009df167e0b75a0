/*
 * Flies the balloon round a closed loop of tweens without end and plays the burner at the
 * waypoints. A click on the catcher counts only while the two colliders' bounds overlap at that
 * moment. The first such click finds the spiral, removes the click targets and swaps the balloon's
 * sprite, while the flight goes on.
 */
#include "locations/part3/clock_tower/ClockTowerBalloonControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

// Two boxes overlap when, on every axis, their centres are no further apart than the sum of their
// half sizes. With half widths 1 and 2, centres 3 apart in x still count as touching, and 3.1 do
// not. The z axis is tested too, so depth matters.
bool overlaps(const plat::Bounds& a, const plat::Bounds& b) {
    const glm::vec3 d = glm::abs(a.center - b.center);
    const glm::vec3 reach = a.extents + b.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

} // namespace

void ClockTowerBalloonControl::onStarted() {
    fly();
    if (ClickCatcher* catcher = _spiralClickCatcher.get()) {
        plat::Handle<ClockTowerBalloonControl> self(this);
        catcher->OnClicked.addListener([self] {
            if (self) {
                self->RegisterOnSpiralClick();
            }
        });
    }
}

void ClockTowerBalloonControl::fly() {
    plat::SpriteRenderer* balloon = _balloon.get();
    if (!balloon || _ballonFlyPath.empty()) {
        return;
    }
    plat::Handle<ClockTowerBalloonControl> self(this);
    _flight =
        engine()
            .tweens()
            .pathLocal(balloon->gameObject(), _ballonFlyPath, FLIGHT_TIME, plat::PathType::CatmullRom,
                       PATH_RESOLUTION)
            .setEase(plat::Ease::Linear)
            .setLoops(-1, plat::LoopType::Restart)
            .onWaypoint([self](int) {
                // Silent once the burner is dropped.
                if (ClockTowerBalloonControl* c = self.get(); c && c->_balloonFire) {
                    SoundManager::shared().PlaySound(c->_balloonSource.get(), c->_balloonFire, false, 0.0f);
                }
            });
}

bool ClockTowerBalloonControl::spiralWithinReach() const {
    const plat::Collider2D* spot = _spiralCollider.get();
    const plat::Collider2D* spiral = _balloonSpiralCollider.get();
    return spot && spiral && overlaps(spot->bounds(), spiral->bounds());
}

void ClockTowerBalloonControl::RegisterOnSpiralClick() {
    // A click out of reach changes nothing and can be tried again on a later pass.
    if (_spiralTaken || !spiralWithinReach()) {
        return;
    }
    // Set before clicked() runs its callbacks, so a call coming back here during them returns at
    // once.
    _spiralTaken = true;
    if (ItemDefClick* spiral = _findableSpiral.get()) {
        // The findable is enabled and shown first, so that it is live when clicked() is called on
        // it.
        spiral->enableInteraction(true);
        spiral->gameObject().setActive(true);
        spiral->clicked(); // found as if the player had clicked it
    }
    setShown(_spiralCollider, false);
    setShown(_balloonSpiralCollider, false);
    setShown(_spiralClickCatcher, false);
    if (plat::SpriteRenderer* balloon = _balloon.get(); balloon && _balloonWithoutSpiral) {
        balloon->setSprite(*_balloonWithoutSpiral);
    }
}

void ClockTowerBalloonControl::StopSound() {
    if (plat::AudioSource* source = _balloonSource.get()) {
        source->stop();
    }
    // Stopping the source ends only the current sound; dropping the clip is what keeps later
    // waypoints silent.
    _balloonFire = nullptr;
}

} // namespace game

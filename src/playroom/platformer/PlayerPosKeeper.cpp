/*
 * Listens to the player's actions and, from a platform hit until a jump, a floor hit or arrival,
 * shifts its own transform each frame to bring the player to showPos.
 */
#include "playroom/platformer/PlayerPosKeeper.h"

#include "platform/scene/Engine.h"
#include "playroom/platformer/Player.h"

namespace game::PlayRoom::Games::Platformer {

void PlayerPosKeeper::onStarted() {
    Player* p = player.get();
    if (!p) {
        return;
    }
    plat::Handle<PlayerPosKeeper> self(this);
    auto set = [self](bool moving) {
        return [self, moving] {
            if (self) {
                self->isMoving = moving;
            }
        };
    };
    p->OnJumped.add(set(false));
    p->OnHitFloor.add(set(false));
    p->OnHitPlatform.add(set(true));
}

void PlayerPosKeeper::onFrame() {
    const Player* p = player.get();
    const plat::GameObject* show = showPos.get();
    if (!isMoving || !p || !show) {
        return;
    }
    // With checkArea 0.1, a dx of 0.5 moves this object left at 1 unit per second for about 0.4
    // seconds; within 0.1 either way the move ends.
    const float dx = p->transform().position().x - show->transform().position().x;
    const float dt = engine().time().deltaTime();
    if (dx > checkArea) {
        transform().translate({-LEFT_SPEED * dt, 0.0f, 0.0f}, plat::Space::World);
    } else if (dx < -checkArea) {
        transform().translate({moveSpeed * dt, 0.0f, 0.0f}, plat::Space::World);
    } else {
        isMoving = false;
    }
}

} // namespace game::PlayRoom::Games::Platformer

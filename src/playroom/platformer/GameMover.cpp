/*
 * Moves its object left between the figure's OnJumped and OnLanded events. Init subscribes to both
 * and records the starting position, so it must run before ResetToInitialPosition, which would
 * otherwise move the world to zero.
 */
#include "playroom/platformer/GameMover.h"

#include "platform/scene/Engine.h"
#include "playroom/platformer/Player.h"

namespace game::PlayRoom::Games::Platformer {

void GameMover::Init() {
    originPosition = transform().position();
    if (Player* p = player.get()) {
        plat::Handle<GameMover> self(this);
        p->OnJumped.add([self] {
            if (self) {
                self->isMoving = true;
            }
        });
        p->OnLanded.add([self] {
            if (self) {
                self->isMoving = false;
            }
        });
    }
}

void GameMover::ResetToInitialPosition() {
    // A run may end with no landing after the last jump, so the flag is cleared here as well.
    isMoving = false;
    transform().setPosition(originPosition);
}

void GameMover::onFrame() {
    if (isMoving) {
        transform().translate({-speed * engine().time().deltaTime(), 0.0f, 0.0f}, plat::Space::World);
    }
}

} // namespace game::PlayRoom::Games::Platformer

/*
 * Drives the figure's body and turns input and contacts into requests to the run state held by
 * MiniGame. The Space key and the joystick both end in jump, which starts the run or jumps as that
 * state allows. A loss by touch or a win makes the body kinematic again, and the press that starts
 * a run makes it dynamic.
 */
#include "interaction/puzzles/tvjump/MiniPlayer.h"

#include "core/sound/SoundManager.h"
#include "interaction/puzzles/tvjump/MiniGame.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void MiniPlayer::onStarted() {
    rb = gameObject().getComponent<plat::Rigidbody2D>();
    resetPlayer();
}

void MiniPlayer::onFrame() {
    auto* input = engine().findSystem<plat::PointerInput>();
    if (input && input->keyboard().wasPressed(JUMP_KEY)) {
        jump();
    }
}

void MiniPlayer::jump() {
    MiniGame* game = miniGame.get();
    if (!game) {
        return;
    }
    switch (game->run().press()) {
    case MiniGameRun::Press::Ignored:
        return;
    case MiniGameRun::Press::Start:
        // A kinematic body does not respond to impulses, so it turns dynamic before the one below;
        // the first press thus both starts the run and jumps.
        activatePlayer();
        game->startGame();
        break;
    case MiniGameRun::Press::Jump:
        break;
    }
    if (plat::Rigidbody2D* body = rb.get()) {
        // The same height from every press: no jump adds to the last.
        body->setVelocity(glm::vec2(0.0f));
        body->addImpulse({0.0f, force});
    }
    SoundManager& sm = SoundManager::shared();
    sm.playCommonSound(sm.soundsData().justClicked);
}

void MiniPlayer::activatePlayer() {
    if (!rb) {
        rb = gameObject().getComponent<plat::Rigidbody2D>();
    }
    if (plat::Rigidbody2D* body = rb.get()) {
        body->setBodyType(plat::BodyType2D::Dynamic);
    }
}

void MiniPlayer::resetPlayer() {
    if (plat::Rigidbody2D* body = rb.get()) {
        body->setBodyType(plat::BodyType2D::Kinematic);
        // A kinematic body still moves by its velocity, so without this the figure would drift on.
        body->setVelocity(glm::vec2(0.0f));
    }
}

void MiniPlayer::finishGame() {
    MiniGame* game = miniGame.get();
    // Without a linked game there is no state to ask, and the finish is reported each time.
    if (game && !game->run().finish()) {
        return; // already won: the finish and a skip count once
    }
    resetPlayer();
    OnGameFinished.invoke();
    OnGameFinishedEvent.invoke();
    gameObject().setActive(false);
}

void MiniPlayer::onTriggerEnter2D(plat::Collider2D& other) {
    MiniGame* game = miniGame.get();
    if (!game || game->run().isFinishReached()) {
        return;
    }
    const std::string& tag = other.gameObject().tag();
    if (tag == BLOCK_TAG || tag == FLOOR_TAG) {
        // Further touches during the red flash are refused, so the body is frozen only by the one
        // that lost the run.
        if (game->gameOver()) {
            resetPlayer();
        }
    } else if (tag == FINISH_TAG) {
        finishGame();
    }
}

} // namespace game

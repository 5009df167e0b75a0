/*
 * Runs the platformer from the first start to game over. Init connects the tap input and the
 * figure's events, after which taps become jumps, platform hits become points and a floor hit
 * starts the closing routine. StartGame and RestartGame both reset the platforms and the figure,
 * then share StartGameInner, which rewinds the world and lays out a new row.
 */
#include "playroom/platformer/PlatformGame.h"

#include "core/sound/SoundManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "playroom/common/JoystickTouchInput.h"
#include "playroom/common/Utils.h"
#include "playroom/platformer/GameMover.h"
#include "playroom/platformer/PlatformsFactory.h"
#include "playroom/platformer/Player.h"

namespace game::PlayRoom::Games::Platformer {

IInputController* PlatformGame::inputController() const {
    return joystickTouchInput.get();
}

void PlatformGame::Init() {
    _isInit = true;
    if (IInputController* input = inputController()) {
        plat::Handle<PlatformGame> self(this);
        input->AddOnControlTriggered({this}, [self](const InputData::IInputInfo*) {
            if (self) {
                self->OnControlTriggered();
            }
        });
    }
    if (PlatformsFactory* factory = platformsFactory.get()) {
        factory->Init();
    }
    if (Player* p = player.get()) {
        p->Init();
    }
    if (GameMover* mover = gameMover.get()) {
        mover->Init();
    }
    if (Player* p = player.get()) {
        plat::Handle<PlatformGame> self(this);
        p->OnHitFloor.add([self] {
            if (self) {
                self->OnHitFloor();
            }
        });
        p->OnHitPlatform.add([self] {
            if (self) {
                self->OnHitPlatform();
            }
        });
    }
}

void PlatformGame::StartGame(IGameplayListener& gameplayListener, GameFinishedCallback OnGameFinished) {
    gameObject().setActive(true);
    // Init adds event handlers, so running it on every start would make a single landing score
    // several times.
    if (!_isInit) {
        Init();
    }
    if (Player* p = player.get()) {
        if (auto* sr = p->gameObject().getComponent<plat::SpriteRenderer>()) {
            // The game over blink works on this renderer, so a start switches it on whatever state
            // the blink left it in.
            sr->setEnabled(true);
        }
    }
    if (IInputController* input = inputController()) {
        input->EnableInput(true);
    }
    _run.Begin(gameplayListener);
    _OnGameFinished = std::move(OnGameFinished);
    if (PlatformsFactory* factory = platformsFactory.get()) {
        // Platforms of an earlier run are reset before StartGameInner asks for ten more, because
        // the pool may hold no more than ten.
        factory->ResetAllPlatforms();
    }
    if (Player* p = player.get()) {
        p->ResetToOriginState();
    }
    StartGameInner();
}

void PlatformGame::StartGameInner() {
    if (GameMover* mover = gameMover.get()) {
        // The world goes back before the row is created, so the platforms are laid out in an
        // unscrolled world.
        mover->ResetToInitialPosition();
    }
    _isGameOver = false;
    if (PlatformsFactory* factory = platformsFactory.get()) {
        factory->CreatePlatform(PLATFORMS_AT_START);
    }
}

void PlatformGame::RestartGame() {
    _run.Restart();
    if (PlatformsFactory* factory = platformsFactory.get()) {
        factory->ResetAllPlatforms();
    }
    if (Player* p = player.get()) {
        p->ResetToOriginState();
    }
    StartGameInner();
}

void PlatformGame::OnControlTriggered() {
    Player* p = player.get();
    // Once the floor is hit, taps are dropped, so the figure can't jump during the blink and the
    // closing sounds.
    if (!p || _isGameOver) {
        return;
    }
    p->TryJump();
}

void PlatformGame::OnHitPlatform() {
    _run.SendScore(1, MiniGameType::PlatformJump);
}

void PlatformGame::OnHitFloor() {
    // Set before the routine starts, so input is shut out from the moment of the hit rather than
    // from the end of the blink.
    _isGameOver = true;
    startRoutine(GameOverRoutine());
}

plat::Routine PlatformGame::GameOverRoutine() {
    SoundManager::PlaySound(_gameLooseSound, 1.0f);
    plat::SpriteRenderer* sr = nullptr;
    if (Player* p = player.get()) {
        sr = p->gameObject().getComponent<plat::SpriteRenderer>();
    }
    // Awaiting the blink holds back the second sound and _run.Finish, so the run is finished only
    // after the blink is over. Without a player the renderer passed on is null.
    co_await Utils::BlinkGameOverPlayer(sr);
    SoundManager::PlaySound(_gameOverLooseSound, 1.0f);
    _run.Finish();
}

void PlatformGame::StopGame() {
    if (IInputController* input = inputController()) {
        input->RemoveOnControlTriggered({this});
        input->EnableInput(false);
    }
}

void PlatformGame::CloseGame() {
    if (JoystickTouchInput* joystick = joystickTouchInput.get()) {
        joystick->Disappear();
    }
    // This only hides the objects. _isInit stays set, so a later StartGame shows them again
    // without repeating Init.
    gameObject().setActive(false);
}

} // namespace game::PlayRoom::Games::Platformer

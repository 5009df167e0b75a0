/*
 * Runs a one-button game in which the platform slides past a jumping dot. The first start runs
 * Init, later ones RestartGame, and both paths reach StartGameInner, which leaves the game waiting
 * for a click. The first click switches the player on and starts the slide; hitting a block stops
 * it, and GameOverRoutine finishes the run after the blink. The slide has no field of its own: it
 * is the tween on the platform, so isScrolling and StopScroll find it by that object.
 */
#include "playroom/floppy/FloppyGame.h"

#include "core/sound/SoundManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "playroom/common/JoystickTouchInput.h"
#include "playroom/common/Utils.h"
#include "playroom/floppy/ObstacleCreator.h"
#include "playroom/floppy/Player.h"

#include <cmath>

namespace game::PlayRoom::Scripts::FloppyGame {

void FloppyGame::Init() {
    _isInit = true;
    if (Player* p = player.get()) {
        p->Init();
    }
    PlaceDotAtStart();
    if (ObstacleCreator* creator = obstaclesCreator.get()) {
        creator->Init();
    }
    if (plat::GameObject* world = platform.get()) {
        // Read before the first slide, because RestartGame puts the platform back to this x.
        platformOriginPos = world->transform().localPosition().x;
    }
    plat::Handle<FloppyGame> self(this);
    if (JoystickTouchInput* input = inputClickCatcher.get()) {
        input->AddOnControlTriggered({this}, [self](const InputData::IInputInfo*) {
            if (self) {
                self->OnInputClicked();
            }
        });
    }
    if (Player* p = player.get()) {
        p->OnHitBlock.add([self] {
            if (self) {
                self->OnPlayerHitBlock();
            }
        });
    }
}

void FloppyGame::PlaceDotAtStart() {
    Player* p = player.get();
    const plat::GameObject* start = playStartPos.get();
    if (p && start) {
        p->transform().setPosition(start->transform().position());
    }
}

void FloppyGame::StartGame(IGameplayListener& gameplayListener, GameFinishedCallback OnGameFinished) {
    _run.Begin(gameplayListener);
    onGameFinished = std::move(OnGameFinished);
    gameObject().setActive(true);
    // Init adds listeners, so running it again would make one click jump and score twice.
    if (_isInit) {
        RestartGame();
        return;
    }
    Init();
    StartGameInner();
}

void FloppyGame::StartGameInner() {
    _isFirstClick = true;
    _isGameOver = false;
    Player* p = player.get();
    if (p) {
        p->EnablePlayer(false);
        if (auto* sr = p->gameObject().getComponent<plat::SpriteRenderer>()) {
            // The game-over blink works on this renderer, so it is switched on whatever state the
            // blink left it in.
            sr->setEnabled(true);
        }
    }
    if (JoystickTouchInput* input = inputClickCatcher.get()) {
        input->EnableInput(true);
    }
    if (ObstacleCreator* creator = obstaclesCreator.get()) {
        creator->CreateInitialObstacles(COLUMNS_AT_START);
    }
}

void FloppyGame::RestartGame() {
    _run.Restart();
    // Has to come before the move back, or the running tween would keep writing x.
    StopScroll();
    if (plat::GameObject* world = platform.get()) {
        glm::vec3 p = world->transform().localPosition();
        p.x = platformOriginPos;
        world->transform().setLocalPosition(p);
    }
    PlaceDotAtStart();
    if (ObstacleCreator* creator = obstaclesCreator.get()) {
        creator->ResetObstacles();
    }
    StartGameInner();
}

bool FloppyGame::isScrolling() const {
    const plat::GameObject* world = platform.get();
    return world && engine().tweens().isTweening(*world);
}

void FloppyGame::OnInputClicked() {
    if (_isGameOver) {
        return;
    }
    Player* p = player.get();
    if (_isFirstClick) {
        _isFirstClick = false;
        if (p) {
            p->EnablePlayer(true);
        }
        if (plat::GameObject* world = platform.get()) {
            // The time is taken from the distance, so the speed is the same wherever the platform
            // starts: 30 units at speed 3 take 10 s. The linear ease holds that speed all the way.
            const float distance = std::abs(world->transform().localPosition().x - SCROLL_TARGET_X);
            engine()
                .tweens()
                .moveLocalX(*world, SCROLL_TARGET_X, distance / platformSpeed)
                .setEase(plat::Ease::Linear);
        }
    }
    // The score counts accepted clicks, the first one included, not columns passed.
    _run.SendScore(1, MiniGameType::FloppyBall);
    if (p) {
        p->Jump();
    }
}

void FloppyGame::StopScroll() {
    if (plat::GameObject* world = platform.get()) {
        engine().tweens().killTweensOf(*world);
    }
}

void FloppyGame::OnPlayerHitBlock() {
    if (_isGameOver) {
        return;
    }
    // Set before the routine starts, so further hits during the blink are ignored and clicks stop
    // scoring.
    _isGameOver = true;
    StopScroll();
    startRoutine(GameOverRoutine());
}

plat::Routine FloppyGame::GameOverRoutine() {
    SoundManager::PlaySound(_gameLooseSound, 1.0f);
    plat::SpriteRenderer* sr = nullptr;
    if (Player* p = player.get()) {
        sr = p->gameObject().getComponent<plat::SpriteRenderer>();
    }
    co_await Utils::BlinkGameOverPlayer(sr);
    _run.Finish();
    SoundManager::PlaySound(_gameOverLooseSound, 1.0f);
}

void FloppyGame::StopGame() {
    if (JoystickTouchInput* input = inputClickCatcher.get()) {
        input->EnableInput(false);
        input->RemoveOnControlTriggered({this});
    }
}

void FloppyGame::CloseGame() {
    StopScroll();
    if (JoystickTouchInput* input = inputClickCatcher.get()) {
        input->Disappear();
    }
    gameObject().setActive(false);
}

} // namespace game::PlayRoom::Scripts::FloppyGame

/*
 * Runs the game loop from start to crash and back. StartGame sets the parts up once, lays out a
 * run and starts it after a short delay; taps then go to Radad's jump. A hit stops the ground and
 * passes through GameOver, the catch animation and OnCatchEnded to the red flash, which starts the
 * next run. GameOver and OnCatchEnded are virtual, so a subclass can end the run differently.
 * Callbacks hold handles rather than plain pointers to the game, so one that fires after it is
 * gone does nothing.
 */
#include "playroom/runner/RunnerGame.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game::PlayRoom {

namespace {
// The tap handler's registration on the tap input.
HandlerId tapId(const RunnerGame* game) {
    // EnableTapInput and StopGame must use the same id, or the handler could not be found for
    // removal.
    return {game, 0};
}
} // namespace

void RunnerGame::StartGame(IGameplayListener& gameplayListener, GameFinishedCallback) {
    _run.Begin(gameplayListener);
    if (!_initialized) {
        Initialize();
    }
    StartGameInner();
}

void RunnerGame::Initialize() {
    _initialized = true;
    PlayerRadad* r = radad.get();
    PlayerValdo* v = valdo.get();
    if (r) {
        r->Initialize();
        r->OnObstacleHit.add([h = plat::Handle<RunnerGame>(this)] {
            if (auto* self = h.get()) {
                self->OnObstacleHit();
            }
        });
    }
    if (v) {
        v->Initialize();
    }
    if (auto* f = obstaclesFactory.get()) {
        // A run may take every obstacle from one pool, and a leaving one's replacement is taken
        // before the leaving one goes back.
        f->Init(createObstaclesContinuously, initialObstaclesCount + 1);
    }
    if (auto* p = platformMover.get()) {
        p->Init();
    }
    if (auto* red = redGameOverScreen.get()) {
        red->gameObject().setActive(false);
    }
    if (auto* hint = tapToJumpText.get()) {
        hint->setActive(true);
    }
    // Raised only here, so the hint goes at the first tap and does not return on later runs.
    isFirstClick = true;
}

void RunnerGame::EnableTapInput() {
    if (auto* in = inputClickCatcher.get()) {
        in->EnableInput(true);
        in->AddOnControlTriggered(tapId(this), [h = plat::Handle<RunnerGame>(this)](const auto*) {
            if (auto* self = h.get()) {
                self->OnInputClicked();
            }
        });
    }
}

// Obstacles get world positions but ride on the ground, so the ground goes back to its origin
// before new ones are laid; the other way round they would shift with it. The ground then stands
// still until StartRoutine.
void RunnerGame::LayOutFreshRun() {
    if (auto* f = obstaclesFactory.get()) {
        f->ResetObstacles();
    }
    if (auto* p = platformMover.get()) {
        p->ResetToOriginPos();
    }
    if (auto* f = obstaclesFactory.get()) {
        f->CreateObstacle(initialObstaclesCount);
    }
}

void RunnerGame::StartGameInner() {
    gameObject().setActive(true);
    LayOutFreshRun();
    EnableTapInput();
    startRoutine(StartRoutine(START_DELAY));
}

plat::Routine RunnerGame::StartRoutine(float delay) {
    if (delay > 0.0f) {
        co_await plat::WaitForSeconds{delay};
    }
    // After a crash, taps stay ignored until this point, so none can start a jump during the
    // delay.
    _gameOver = false;
    PlayerRadad* r = radad.get();
    PlayerValdo* v = valdo.get();
    if (r) {
        r->gameObject().setActive(false);
    }
    if (v) {
        v->gameObject().setActive(false);
    }
    if (auto* p = platformMover.get()) {
        p->StartMoving();
    }
    // Activation brings back Waldo, whom GameOver hid, and enabling the colliders undoes
    // OnObstacleHit; without that the next run could not crash.
    for (PlayerRadad* player : {static_cast<PlayerRadad*>(v), r}) {
        if (player) {
            player->gameObject().setActive(true);
            player->Restart();
            player->StartMoving();
            player->EnableCollisionDetection(true);
        }
    }
}

void RunnerGame::OnInputClicked() {
    if (_gameOver) {
        return;
    }
    if (isFirstClick) {
        isFirstClick = false;
        if (auto* hint = tapToJumpText.get()) {
            hint->setActive(false);
        }
    }
    // The sound follows only an accepted jump, so taps in mid-air are silent.
    if (auto* r = radad.get(); r && r->Jump()) {
        SoundManager::PlaySound(jumpSound, 1.0f);
    }
}

void RunnerGame::OnObstacleHit() {
    // Both colliders go off first so that no second hit is reported while the catch plays.
    if (auto* r = radad.get()) {
        r->EnableCollisionDetection(false);
    }
    if (auto* v = valdo.get()) {
        v->EnableCollisionDetection(false);
    }
    SoundManager::PlaySound(obstacleHitSound, 1.0f);
    if (auto* p = platformMover.get()) {
        p->Stop();
    }
    GameOver([h = plat::Handle<RunnerGame>(this)] {
        if (auto* self = h.get()) {
            self->OnCatchEnded();
        }
    });
}

void RunnerGame::GameOver(std::function<void()> endOfCatch) {
    _gameOver = true;
    if (auto* v = valdo.get()) {
        v->gameObject().setActive(false);
    }
    PlayerRadad* r = radad.get();
    // With no Radad to animate, the next step runs at once, so the game does not stay stuck in the
    // crashed state.
    if (!r) {
        endOfCatch();
        return;
    }
    r->Catching([h = plat::Handle<RunnerGame>(this), endOfCatch = std::move(endOfCatch)] {
        auto* self = h.get();
        if (!self) {
            return;
        }
        if (auto* source = self->gameAudioSource.get()) {
            SoundManager::shared().PlaySound(source, self->catchSound, false, 0.0f);
            source->setVolume(1.0f);
        }
        endOfCatch();
    });
}

void RunnerGame::OnCatchEnded() {
    startRoutine(RedGameOverScreenAnim());
}

void RunnerGame::SetRedAlpha(float a) {
    if (auto* red = redGameOverScreen.get()) {
        red->setColor(red->color().withAlpha(a));
    }
}

plat::Routine RunnerGame::RedGameOverScreenAnim() {
    plat::SpriteRenderer* red = redGameOverScreen.get();
    if (!red) {
        StartGameInner();
        co_return;
    }
    auto& tweens = engine().tweens();
    red->gameObject().setActive(true);
    SetRedAlpha(0.0f);
    if (auto* source = gameAudioSource.get()) {
        tweens
            .to<float>(
                *source, [source] { return source->volume(); },
                [source](const float& v) { source->setVolume(v); }, 0.0f, SOUND_FADE_DUR)
            .setEase(plat::Ease::InCubic)
            .onComplete([h = plat::Handle<plat::AudioSource>(source)] {
                // The volume returns to full once the fade has ended, or the source would stay
                // silent.
                if (auto* s = h.get()) {
                    s->setVolume(1.0f);
                }
            });
    }
    auto getter = [red] { return red->color(); };
    auto setter = [red](const plat::Color& c) { red->setColor(c); };
    // Eight loops of 0.15 s blink for 1.2 s, then 0.4 s brings full red and 0.4 s clears it: 2 s
    // in all, the length of the sound fade.
    co_await tweens.alpha(*red, getter, setter, RED_BLINK_ALPHA, RED_BLINK_DUR)
        .setLoops(RED_BLINK_LOOPS, plat::LoopType::Yoyo);
    tweens.killTweensOf(*red);
    co_await tweens.alpha(*red, getter, setter, 1.0f, RED_FULL_DUR);
    // The fresh run is laid out behind full red, which hides the ground's jump back. Its 0.5 s
    // delay outlasts the 0.4 s fade-out, so running starts on a clear screen.
    StartGameInner();
    co_await tweens.alpha(*red, getter, setter, 0.0f, RED_FULL_DUR);
    red->gameObject().setActive(false);
}

void RunnerGame::SetAdditionalConditionToWinGame(std::function<bool()> condition) {
    _conditionToWinGame = std::move(condition);
    // An empty function disarms the check.
    _isConditionSet = static_cast<bool>(_conditionToWinGame);
}

void RunnerGame::onFrame() {
    if (_isConditionSet && _conditionToWinGame && _conditionToWinGame()) {
        // The flag falls before Finish, so a condition set from within that call stays armed.
        _isConditionSet = false;
        _run.Finish();
    }
}

void RunnerGame::StopGame() {
    if (auto* p = platformMover.get()) {
        p->Stop();
    }
    if (auto* in = inputClickCatcher.get()) {
        in->EnableInput(false);
        in->RemoveOnControlTriggered(tapId(this));
    }
}

void RunnerGame::ResetGameToStartState() {
    if (auto* p = platformMover.get()) {
        p->ResetToOriginPos();
    }
}

// The factor must be above zero, as the gaps are scaled by its inverse. At 1.05 the ground goes
// from 4 to 4.2 units per second; repeated calls compound until ResetGameSpeed.
void RunnerGame::MultiplyGameSpeed(float factor) {
    for (PlayerRadad* player : {radad.get(), static_cast<PlayerRadad*>(valdo.get())}) {
        if (player) {
            player->SetSpineTimeScale(player->GetSpineTimeScale() * factor);
        }
    }
    if (auto* p = platformMover.get()) {
        p->SetSpeed(p->speed * factor);
    }
    if (auto* f = obstaclesFactory.get()) {
        f->SetMinMaxDistance(1.0f / factor);
    }
}

void RunnerGame::ResetGameSpeed() {
    for (PlayerRadad* player : {radad.get(), static_cast<PlayerRadad*>(valdo.get())}) {
        if (player) {
            player->ResetSpeedToDefault();
        }
    }
    if (auto* p = platformMover.get()) {
        p->ResetSpeedToDefault();
    }
    if (auto* f = obstaclesFactory.get()) {
        f->ResetMinMaxDistancesToDefault();
    }
}

void RunnerGame::RestartGame() {
    _run.Restart();
    LayOutFreshRun();
    // Must precede StartRoutine: StartMoving hands runTimeScale to the skeleton, which would
    // otherwise keep the last run's raised pace.
    ResetGameSpeed();
    EnableTapInput();
    startRoutine(StartRoutine(0.0f));
}

} // namespace game::PlayRoom

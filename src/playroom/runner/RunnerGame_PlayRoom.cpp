/*
 * Adds scoring and rising speed to the runner and leaves the next run to the host. A routine
 * checks a clock every frame, adds a point when one is due, and speeds the game up at each
 * multiple of 250. A crash stops the score at once, and after the catch the run is finished
 * instead of starting over, so play resumes through RestartGame.
 */
#include "playroom/runner/RunnerGame_PlayRoom.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "playroom/runner/ScoreClock.h"

namespace game::PlayRoom {

void RunnerGame_PlayRoom::StartGame(IGameplayListener& gameplayListener,
                                    GameFinishedCallback OnGameFinished) {
    RunnerGame::StartGame(gameplayListener, std::move(OnGameFinished));
    // They stand while the start waits.
    for (PlayerRadad* player : {radad.get(), static_cast<PlayerRadad*>(valdo.get())}) {
        if (player) {
            player->gameObject().setActive(true);
            player->SetIdleAnim();
        }
    }
    // The base start must come first: the defaults restored here are recorded in its one-time
    // Initialize.
    ResetGameSpeed();
    StartScore();
}

void RunnerGame_PlayRoom::StartScore() {
    // An old routine is stopped first, or two would score side by side.
    StopScore();
    _timer = startRoutine(ScoreRoutine());
}

void RunnerGame_PlayRoom::StopScore() {
    if (_timer.isRunning()) {
        stopRoutine(_timer);
    }
    _timer = {};
}

plat::Routine RunnerGame_PlayRoom::ScoreRoutine() {
    ScoreClock clock;
    while (true) {
        co_await plat::NextFrame{};
        if (!clock.Advance(engine().time().deltaTime())) {
            continue;
        }
        _run.SendScore(1, MiniGameType::RadadRunner);
        const int score = _run.Score();
        // Points come one at a time, so no multiple of 250 is stepped over; zero is left out
        // because it divides evenly too.
        if (score <= 0 || score % POINTS_PER_LEVEL != 0) {
            continue;
        }
        if (auto* text = _scoreTextTV.get()) {
            engine()
                .tweens()
                .to<plat::Color>(
                    *text, [text] { return text->color(); },
                    [text](const plat::Color& c) { text->setColor(c); }, _scoreChangeColor, SCORE_BLINK_DUR)
                .setEase(plat::Ease::Linear)
                .setLoops(SCORE_BLINK_LOOPS, plat::LoopType::Yoyo);
        }
        SoundManager::PlaySound(_levelUp, 1.0f);
        MultiplyGameSpeed(LEVEL_SPEED_FACTOR);
    }
}

void RunnerGame_PlayRoom::GameOver(std::function<void()> endOfCatch) {
    StopScore();
    RunnerGame::GameOver(std::move(endOfCatch));
}

void RunnerGame_PlayRoom::OnCatchEnded() {
    _run.Finish();
}

void RunnerGame_PlayRoom::RestartGame() {
    RunnerGame::RestartGame();
    // SendScore takes a change, not a total: at 137 points it sends -137, leaving zero before
    // counting starts again.
    _run.SendScore(-_run.Score(), MiniGameType::RadadRunner);
    StartScore();
}

void RunnerGame_PlayRoom::StopGame() {
    RunnerGame::StopGame();
    gameObject().setActive(false);
}

void RunnerGame_PlayRoom::CloseGame() {
    StopGame();
    if (auto* j = _joystick.get()) {
        j->Disappear();
    }
    gameObject().setActive(false);
}

} // namespace game::PlayRoom

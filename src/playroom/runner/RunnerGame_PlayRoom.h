/*
 * Shapes the runner variant that scores and speeds up, with its pace set by constants. It
 * overrides the crash hooks GameOver and OnCatchEnded to stop the score routine and end the run,
 * while taps, obstacles and movement stay with the base class.
 */
#pragma once

#include "platform/render/Color.h"
#include "platform/routine/Routine.h"
#include "platform/ui/TextMesh.h"
#include "playroom/common/IGamePlayProvider_Playroom.h"
#include "playroom/common/JoystickTouchInput.h"
#include "playroom/runner/RunnerGame.h"

namespace game::PlayRoom {

// The runner as the play-room cartridge "DREAM RUNNER": a point per tenth of a second, 5 % faster
// every 250 points, and a crash ends the run.
class RunnerGame_PlayRoom : public RunnerGame, public IGamePlayProvider_Playroom {
public:
    static constexpr int POINTS_PER_LEVEL = 250;
    // Applied to the current speed, so it compounds: at 500 points the game runs at 1.05 times
    // 1.05, about 1.10 times the start.
    static constexpr float LEVEL_SPEED_FACTOR = 1.05f;
    static constexpr float SCORE_BLINK_DUR = 0.15f;
    // An even count brings the text back to the colour it had.
    static constexpr int SCORE_BLINK_LOOPS = 8;
    static constexpr int AD_INTERVAL_SECONDS = 120;

    plat::Handle<JoystickTouchInput> _joystick;
    plat::Handle<plat::TextMesh> _scoreTextTV;
    plat::Color _scoreChangeColor{1.0f, 0.85f, 0.2f, 1.0f};
    SoundCommon _backgroundMusic;
    plat::AudioClipRef _levelUp;

    void StartGame(IGameplayListener& gameplayListener, GameFinishedCallback OnGameFinished) override;
    void RestartGame() override;
    void StopGame() override;
    void CloseGame() override;
    std::string GetGameNameForUI() override { return RunnerGame::GetGameNameForUI(); }
    SoundCommon GetBackgroundMusic() override { return _backgroundMusic; }
    int GetDurationInSecondsBetweenAd() override { return AD_INTERVAL_SECONDS; }

    bool isScoreRunning() const { return _timer.isRunning(); }

protected:
    void GameOver(std::function<void()> endOfCatch) override;
    void OnCatchEnded() override;

private:
    plat::Routine ScoreRoutine();
    void StartScore();
    void StopScore();
    // Belongs to the score routine; StopScore clears it, so isScoreRunning is false between a
    // crash and the next start.
    plat::RoutineHandle _timer;
};

} // namespace game::PlayRoom

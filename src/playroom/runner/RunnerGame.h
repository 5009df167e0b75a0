#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "playroom/common/GameRun.h"
#include "playroom/common/IGameplayProvider.h"
#include "playroom/common/JustOnClickController.h"
#include "playroom/runner/ObstaclesFactory.h"
#include "playroom/runner/PlatformMover.h"
#include "playroom/runner/PlayerRadad.h"
#include "playroom/runner/PlayerValdo.h"

#include <functional>
#include <string>

namespace game::PlayRoom {

// The endless runner as Radad's dream in his location: a crash starts the run over by itself
// after a red flash, and the run ends (for the host) the first frame the host's win condition
// holds.
class RunnerGame : public plat::Component, public virtual IGameplayProvider {
public:
    static constexpr float START_DELAY = 0.5f;
    static constexpr float RED_BLINK_ALPHA = 0.4f;
    static constexpr float RED_BLINK_DUR = 0.15f;
    static constexpr int RED_BLINK_LOOPS = 8;
    static constexpr float RED_FULL_DUR = 0.4f;
    static constexpr float SOUND_FADE_DUR = 2.0f;

    plat::Handle<ObstaclesFactory> obstaclesFactory;
    plat::Handle<PlatformMover> platformMover;
    plat::Handle<plat::SpriteRenderer> redGameOverScreen;
    plat::Handle<plat::GameObject> tapToJumpText;
    plat::Handle<JustOnClickController> inputClickCatcher;
    plat::Handle<PlayerRadad> radad;
    plat::Handle<PlayerValdo> valdo;
    plat::AudioClipRef jumpSound;
    plat::AudioClipRef obstacleHitSound;
    plat::AudioClipRef catchSound;
    plat::Handle<plat::AudioSource> gameAudioSource;
    int initialObstaclesCount = 8;
    bool createObstaclesContinuously = false;

    // Host contract
    MiniGameType GetGameType() override { return MiniGameType::RadadRunner; }
    void StartGame(IGameplayListener& gameplayListener, GameFinishedCallback OnGameFinished) override;
    void RestartGame() override;
    virtual void StopGame();
    virtual std::string GetGameName() const { return "RadadRunner"; }
    virtual void CloseGame() {}
    virtual std::string GetGameNameForUI() { return "DREAM RUNNER"; }

    // From now on, the first frame in which the predicate holds ends the run for the host, once.
    void SetAdditionalConditionToWinGame(std::function<bool()> condition);
    void ResetGameToStartState();

    PlayerRadad* GetRadadPlayer() const { return radad.get(); }
    PlayerValdo* GetWaldoPlayer() const { return valdo.get(); }
    ObstaclesFactory* currentObstacleFactory() const { return obstaclesFactory.get(); }
    PlatformMover* Platform() const { return platformMover.get(); }

    IGameplayListener* GameplayListener() const { return _run.Listener(); }
    bool isGameOver() const { return _gameOver; }
    bool isInitialized() const { return _initialized; }

    void onFrame() override;

protected:
    virtual void Initialize();
    // After a crash, once Radad has been caught: the red flash and a fresh start here.
    virtual void GameOver(std::function<void()> endOfCatch);
    virtual void OnCatchEnded();
    void MultiplyGameSpeed(float factor);
    void ResetGameSpeed();
    void StartGameInner();
    // No obstacles but a fresh set, the ground back at its start.
    void LayOutFreshRun();
    void EnableTapInput();

    GameRun _run;

private:
    void OnInputClicked();
    void OnObstacleHit();
    plat::Routine StartRoutine(float delay);
    plat::Routine RedGameOverScreenAnim();
    void SetRedAlpha(float a);

    std::function<bool()> _conditionToWinGame;
    bool _isConditionSet = false;
    bool _initialized = false;
    bool isFirstClick = true;
    bool _gameOver = false;
};

} // namespace game::PlayRoom

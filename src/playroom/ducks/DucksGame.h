#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Color.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"
#include "platform/ui/TextMesh.h"
#include "playroom/common/GameRun.h"
#include "playroom/common/IGamePlayProvider_Playroom.h"
#include "playroom/ducks/DucksRun.h"

#include <string>
#include <vector>

namespace game::PlayRoom {
class GunshotInputController;
class IGamePlayListener_Playroom;
namespace InputData {
class IInputInfo;
}
} // namespace game::PlayRoom

namespace game::PlayRoom::Games::DuckGame {

class DucksController;

// The cartridge "DUCKS GAME": a shooting gallery in ten levels. The gun aims by a drag and fires
// on release; a duck hit is 10 points, the third of a round 20 more, a miss costs 10. Reaching a
// level's target passes it, its time running out ends the run. It brings its own score screen to
// the TV.
class DucksGame : public plat::Component, public IGamePlayProvider_Playroom {
public:
    static constexpr int POINTS_FOR_DUCK = DucksRun::POINTS_FOR_DUCK;
    static constexpr int POINTS_FOR_MISSED_DUCK = DucksRun::POINTS_FOR_MISSED_DUCK;
    static constexpr int POINTS_FOR_DUCK_COMBO = DucksRun::POINTS_FOR_DUCK_COMBO;
    static constexpr float FLASH_DUR = 0.15f;
    static constexpr int FLASH_LOOPS = 8;
    static constexpr float LEVEL_PUNCH = 3.1f;
    static constexpr float LEVEL_PUNCH_DUR = 0.5f;
    static constexpr float LEVEL_UP_WAIT = 3.0f;
    static constexpr float MISS_VOLUME = 0.5f;

    plat::Handle<GunshotInputController> inputController;
    plat::Handle<DucksController> ducksController;
    plat::Handle<plat::GameObject> _levelUI;
    plat::Handle<plat::TextMesh> _bestScore;
    plat::Handle<plat::TextMesh> _currentAndTargetScoreText;
    plat::Handle<plat::TextMesh> _levelText;
    plat::Handle<plat::TextMesh> _timerText;
    plat::Color _targetScoreChangedColor{1.0f, 0.85f, 0.2f, 1.0f};
    SoundCommon _backgroundMusic;
    plat::AudioClipRef _levelUpSound;
    plat::AudioClipRef _winSound;
    plat::AudioClipRef _missSound;
    plat::AudioClipRef _looseSound;
    std::vector<plat::AudioClipRef> _duckHitSound; // one per hit of a round: at least 3

    void CloseGame() override;
    std::string GetGameNameForUI() override { return "DUCKS GAME"; }
    SoundCommon GetBackgroundMusic() override { return _backgroundMusic; }
    int GetDurationInSecondsBetweenAd() override { return -1; }
    void StartGame(IGameplayListener& gameplayListener, GameFinishedCallback OnGameFinished) override;
    void RestartGame() override;
    MiniGameType GetGameType() override { return MiniGameType::Ducks; }
    void StopGame();
    std::string GetGameName() const { return "Ducks game"; }

    const DucksRun& Run() const { return _run; }
    const DucksGameLevel& CurrentLevel() const { return _run.CurrentLevel(); }
    bool isInitialized() const { return _isInitialized; }
    bool isTimerRunning() const { return _timerTween.isActive(); }
    float SecondsLeft() const { return _secondsLeft; }

    void UpdateScoreUI();
    void onDestroyed() override;

private:
    void Initialize();
    void StartGameInner();
    void StartTimer();
    void KillTimer();
    void OnOnControlTriggered(const InputData::IInputInfo* info);
    plat::Routine LevelPassedRoutine();
    void GameOver();
    void SetGunShown(bool shown);
    void Flash(plat::TextMesh* text);
    void WriteTimer();
    IGamePlayListener_Playroom* Host() const;

    DucksRun _run;
    GameRun _game;
    GameFinishedCallback _onGameFinished; // kept, never called
    plat::TweenRef _timerTween;
    float _secondsLeft = 0.0f;
    bool _isInitialized = false;
    bool _levelPassing = false;
};

} // namespace game::PlayRoom::Games::DuckGame

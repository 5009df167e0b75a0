#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Color.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/TextMesh.h"
#include "playroom/common/IGamePlayListener_Playroom.h"
#include "playroom/common/IGamePlayProvider_Playroom.h"
#include "playroom/common/PlayRoomTexts.h"
#include "playroom/tv/HighScoreSignal.h"
#include "playroom/tv/InterstitialTimer.h"
#include "playroom/tv/TvState.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {
class AdsManager;
class CamFocusData;
class CamFocuser;
class ClickCatcher;
} // namespace game

namespace game::PlayRoom {

// The play room's TV, host of the cartridge games: a waiting screen, a start screen with the
// game's title and best score, the run's score screen and a game-over screen. It counts the run's
// score from the game's deltas, stores the best the moment it is passed, reads and posts it to the
// game's leaderboard, plays the game's music, zooms the camera onto itself, shows interstitials
// between runs by a wall-clock rule and sends the play-room analytics.
class PlayRoomTV : public plat::Component, public IGamePlayListener_Playroom {
public:
    static constexpr float BLINK_WAITS[4] = {0.15f, 0.10f, 0.07f, 0.05f};
    static constexpr float ZOOM_BACK_DURATION = 0.8f;
    static constexpr float FLASH_DUR = 0.15f;
    static constexpr int FLASH_LOOPS = 8;

    plat::Handle<CamFocusData> camFocusData;
    plat::Handle<plat::GameObject> waitCartridgeScreen;
    plat::Handle<plat::GameObject> readyToPlayScreen;
    plat::Handle<plat::GameObject> gameUIScreen;
    plat::Handle<plat::GameObject> _gameScreen;
    plat::Handle<plat::GameObject> _gameOverScreen;
    plat::Handle<plat::GameObject> _gameOverRankIcon;
    plat::Handle<plat::BoxCollider2D> _blocker;
    plat::Handle<ClickCatcher> playBtnClickCatcher;
    plat::Handle<plat::TextMesh> gameNameTMP;
    plat::Handle<plat::TextMesh> bestScoreStartUI_TMP;
    plat::Handle<plat::TextMesh> scoreGameUI_TMP;
    plat::Handle<plat::TextMesh> bestScoreGameUI_TMP;
    plat::Handle<plat::TextMesh> _gameOverScore;
    plat::Handle<plat::TextMesh> _gameOverBestScore;
    plat::Color _highScoreChangedColor{1.0f, 0.85f, 0.2f, 1.0f};
    plat::Handle<plat::AudioSource> _gameBackgroundMusicSource;
    plat::Handle<AdsManager> _adsManager;

    // Fired when a run beats a stored best (at most once per run).
    plat::Action<> OnHighScoreChanged;

    // The room's side.
    void PrepareForPlaying(IGamePlayProvider_Playroom& game, const PlayRoomTexts& texts);
    void TurnOffTv();
    bool Playing() const { return _playing; }

    // Scene buttons.
    void OnTvPlayClicked();
    void OnTvRestartClicked();
    void OnTvRankIconClicked();

    // Host contract.
    void OverrideGameScoreScreen(plat::GameObject& newScoreScreen, std::function<void()> updateScoreAction) override;
    void OnHighScoreChangedAddListener(std::function<void()> callback) override;
    void OnGameFinished() override;
    void OnScoreReceived(int receivedScore, MiniGameType gameType) override;
    int GetScore() override { return currentScoreCounter; }
    int GetHighScore() override { return currentHighScore; }

    int CurrentScore() const { return currentScoreCounter; }
    int CurrentHighScore() const { return currentHighScore; }
    TvState State() const { return _state; }
    IGamePlayProvider_Playroom* GameplayProvider() const { return gameplayProvider.get(); }
    const PlayRoomTexts& Texts() const { return playRoomTexts; }
    const InterstitialTimer& AdTimer() const { return _adTimer; }

    void onStarted() override;
    void onAppPaused(bool paused) override;

    // The operations the scene binds by name.
    static void RegisterOperations();

private:
    plat::Routine StartUpRoutine();
    void OnLeaderboardAnswer(std::int64_t score);
    // The end of a finished run, once its ad (if any) is over.
    void ShowGameOver();
    void StartMusic();
    void StopMusic();
    void FlashBestScore();
    void RefreshGameTexts();
    void PostBest();
    std::string LeaderboardId() const;
    int GameTypeValue() const;
    plat::DateTime Now() const;

    plat::Handle<IGamePlayProvider_Playroom> gameplayProvider;
    PlayRoomTexts playRoomTexts;
    plat::Handle<CamFocuser> camFocuser;
    int currentScoreCounter = 0;
    int currentHighScore = 0;
    bool _playing = false;
    TvState _state = TvState::Off;
    InterstitialTimer _adTimer;
    HighScoreSignal _highScore;
    std::function<void()> _additionalScoreScreenUpdate;
    bool _gameScoreScreenOverrode = false;
    // The run's score at its end: a game may zero the host's score before its ad is over.
    int _finishedRunScore = 0;
    // Answers and ad completions of an earlier preparation or run are dropped.
    int _prepareSerial = 0;
    int _runSerial = 0;
    plat::Color _bestScoreColor = plat::Color::white();
};

} // namespace game::PlayRoom

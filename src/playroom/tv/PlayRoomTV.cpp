/*
 * Runs one cartridge game at a time as a state machine. PrepareForPlaying asks the leaderboard for
 * a best, OnLeaderboardAnswer merges it with the stored one and starts StartUpRoutine, and the
 * play button begins the run. The game then reports through OnScoreReceived and OnGameFinished,
 * which leads to the game-over screen directly or after an ad. _state decides which clicks and
 * reports are accepted, while _prepareSerial and _runSerial let late callbacks notice that their
 * preparation or run is over. TurnOffTv ends the visit from Ready or later.
 */
#include "playroom/tv/PlayRoomTV.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/camera/CameraProvider.h"
#include "core/sound/SoundManager.h"
#include "data/MiniGameType.h"
#include "interaction/items/ClickCatcher.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/time/ClockService.h"
#include "platform/tween/TweenManager.h"
#include "playroom/tv/LeaderboardScore.h"
#include "playroom/tv/PlayRoomDataSaver.h"
#include "services/AdsManager.h"
#include "services/AnalyticsHelper.h"
#include "services/GameplayStatsController.h"
#include "services/MiniGamesLeaderboardsInfo.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace game::PlayRoom {

namespace {

// An empty handle is skipped here and in write, so a missing scene object costs only its own
// display.
void setShown(const plat::Handle<plat::GameObject>& go, bool shown) {
    if (plat::GameObject* g = go.get()) {
        g->setActive(shown);
    }
}

bool isShown(const plat::Handle<plat::GameObject>& go) {
    const plat::GameObject* g = go.get();
    return g && g->activeSelf();
}

void write(const plat::Handle<plat::TextMesh>& text, const std::string& value) {
    if (plat::TextMesh* t = text.get()) {
        t->setText(value);
    }
}

} // namespace

void PlayRoomTV::RegisterOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<PlayRoomTV>("OnTvPlayClicked", &PlayRoomTV::OnTvPlayClicked);
        ops.add<PlayRoomTV>("OnTvRestartClicked", &PlayRoomTV::OnTvRestartClicked);
        ops.add<PlayRoomTV>("OnTvRankIconClicked", &PlayRoomTV::OnTvRankIconClicked);
        return true;
    }();
    (void)done;
}

// Without a clock each call gives the same default value, so the measured time is 0 s; the first
// ad of a visit is still due, because IsDue tests that flag first.
plat::DateTime PlayRoomTV::Now() const {
    if (auto* clock = engine().findSystem<plat::ClockService>()) {
        return clock->now();
    }
    return {};
}

void PlayRoomTV::onStarted() {
    if (CameraProvider* provider = CameraProvider::shared()) {
        if (plat::Camera* cam = provider->Camera()) {
            camFocuser = cam->gameObject().getComponent<CamFocuser>();
        }
    }
    setShown(readyToPlayScreen, false);
    setShown(waitCartridgeScreen, true);
    setShown(gameUIScreen, false);
    setShown(_gameOverScreen, false);
    if (plat::BoxCollider2D* blocker = _blocker.get()) {
        blocker->setEnabled(true);
    }
    if (plat::TextMesh* best = bestScoreGameUI_TMP.get()) {
        _bestScoreColor = best->color();
    }
    plat::Handle<PlayRoomTV> self(this);
    OnHighScoreChanged.add([self] {
        if (PlayRoomTV* tv = self.get()) {
            tv->FlashBestScore();
        }
    });
    // The start time only feeds the logged seconds: the first ad is due regardless, and
    // MarkAttempt then sets the time that later checks use.
    _adTimer = InterstitialTimer(Now());
}

int PlayRoomTV::GameTypeValue() const {
    IGamePlayProvider_Playroom* game = gameplayProvider.get();
    return game ? static_cast<int>(game->GetGameType()) : -1;
}

std::string PlayRoomTV::LeaderboardId() const {
    IGamePlayProvider_Playroom* game = gameplayProvider.get();
    if (!game) {
        return {};
    }
    try {
        // The game's type is carried over by its number, so both enums must keep the same values
        // or a score lands on another game's leaderboard.
        return MiniGamesLeaderboardsInfo::GetLeaderboardID(static_cast<game::MiniGameType>(GameTypeValue()));
    } catch (const std::invalid_argument& e) {
        plat::Log::warn("LB__", "no leaderboard for game type {}: {}", GameTypeValue(), e.what());
        return {};
    }
}

void PlayRoomTV::PrepareForPlaying(IGamePlayProvider_Playroom& game, const PlayRoomTexts& texts) {
    gameplayProvider = &game;
    playRoomTexts = texts;
    currentScoreCounter = 0;
    // State and serial must be set before the request, because the answer can run inside this
    // call, as it does below with -1 when there is no stats controller. A second preparation
    // raises the serial, so an answer to the first no longer matches.
    _state = TvState::Asking;
    const int serial = ++_prepareSerial;
    plat::Handle<PlayRoomTV> self(this);
    // The player may leave the room before the leaderboard answers: then the answer is dropped.
    auto answer = [self, serial](std::int64_t score) {
        PlayRoomTV* tv = self.get();
        if (!tv || tv->_prepareSerial != serial || tv->_state != TvState::Asking) {
            plat::Log::line("LB__ a leaderboard answer came after the TV moved on; dropped");
            return;
        }
        tv->OnLeaderboardAnswer(score);
    };
    if (GameplayStatsController* stats = GameplayStatsController::Instance()) {
        stats->GetScore(LeaderboardId(), answer);
    } else {
        answer(-1);
    }
}

void PlayRoomTV::OnLeaderboardAnswer(std::int64_t score) {
    IGamePlayProvider_Playroom* game = gameplayProvider.get();
    if (!game) {
        return;
    }
    const MiniGameType type = game->GetGameType();
    // A stored 40 and a leaderboard 55 give 55, which is then stored; a stored 40 and an answer of
    // -1 give max(40, 0) = 40, and SaveHighScore writes nothing because the best is not beaten.
    currentHighScore = std::max(PlayRoomDataSaver::GetHighScore(type), LeaderboardScoreToBest(score));
    PlayRoomDataSaver::SaveHighScore(currentHighScore, type);
    _highScore.BeginRun(currentHighScore);
    _state = TvState::Starting;
    startRoutine(StartUpRoutine());
}

// Play stays disabled until the zoom is over, or until the blinking ends if there is no focuser or
// focus data. _state becomes Ready only at the very end, so OnTvPlayClicked refuses an earlier
// click as well.
plat::Routine PlayRoomTV::StartUpRoutine() {
    if (ClickCatcher* play = playBtnClickCatcher.get()) {
        play->enableInteraction(false);
    }
    setShown(readyToPlayScreen, false);
    setShown(waitCartridgeScreen, false);
    setShown(gameUIScreen, false);
    if (IGamePlayProvider_Playroom* game = gameplayProvider.get()) {
        write(gameNameTMP, game->GetGameNameForUI());
    }
    write(bestScoreStartUI_TMP, fmt::format("BestScore: {}", currentHighScore));
    RefreshGameTexts();
    if (plat::BoxCollider2D* blocker = _blocker.get()) {
        blocker->setEnabled(true);
    }
    bool shown = false;
    // The screen is hidden for 0.15 s, shown for 0.10, hidden for 0.07 and shown for 0.05: 0.37 s
    // in all, with the blocker on throughout.
    for (float wait : BLINK_WAITS) {
        setShown(readyToPlayScreen, shown);
        shown = !shown;
        co_await plat::WaitForSeconds{wait};
    }
    if (plat::BoxCollider2D* blocker = _blocker.get()) {
        blocker->setEnabled(false);
    }
    setShown(readyToPlayScreen, true);
    if (CamFocuser* focuser = camFocuser.get(); focuser && camFocusData) {
        bool zoomed = false;
        focuser->focusOnPosition(*camFocusData, [&zoomed] { zoomed = true; });
        co_await plat::WaitUntil{[&zoomed] { return zoomed; }};
    }
    if (ClickCatcher* play = playBtnClickCatcher.get()) {
        play->enableInteraction(true);
    }
    _playing = true;
    _state = TvState::Ready;
}

void PlayRoomTV::OnTvPlayClicked() {
    IGamePlayProvider_Playroom* game = gameplayProvider.get();
    if (_state != TvState::Ready || !game) {
        return;
    }
    setShown(readyToPlayScreen, false);
    setShown(gameUIScreen, true);
    // Running is set before StartGame, so a game that finishes inside that call is not turned away
    // by OnGameFinished.
    _state = TvState::Running;
    ++_runSerial;
    game->StartGame(*this, {});
    StartMusic();
    AnalyticsHelper::LogPlayroomMiniGameStarted(GameTypeValue());
}

void PlayRoomTV::OnTvRestartClicked() {
    IGamePlayProvider_Playroom* game = gameplayProvider.get();
    if (_state != TvState::GameOver || !game) {
        return;
    }
    setShown(_gameOverScreen, false);
    if (!_gameScoreScreenOverrode) {
        setShown(gameUIScreen, true);
    }
    _state = TvState::Running;
    ++_runSerial;
    game->RestartGame();
    StartMusic();
    // ShowGameOver has reread the best, so after a first run that took it from 0 to 12 this run
    // starts from 12, and passing 12 can now signal.
    _highScore.BeginRun(currentHighScore);
    AnalyticsHelper::LogPlayroomMiniGameStarted(GameTypeValue());
}

void PlayRoomTV::OnTvRankIconClicked() {
    if (!gameplayProvider) {
        return;
    }
    AnalyticsHelper::LogPlayroomLeaderboardOpened(GameTypeValue());
    if (GameplayStatsController* stats = GameplayStatsController::Instance()) {
        stats->ShowLeaderboard(LeaderboardId());
    }
}

// The replacement lasts across restarts until TurnOffTv. The TV keeps the action, not the new
// screen, and RefreshGameTexts runs it after the TV's own texts are written.
void PlayRoomTV::OverrideGameScoreScreen(plat::GameObject& newScoreScreen,
                                         std::function<void()> updateScoreAction) {
    _gameScoreScreenOverrode = true;
    setShown(_gameScreen, false);
    newScoreScreen.setActive(true);
    _additionalScoreScreenUpdate = std::move(updateScoreAction);
}

void PlayRoomTV::OnHighScoreChangedAddListener(std::function<void()> callback) {
    if (callback) {
        OnHighScoreChanged.add(std::move(callback));
    }
}

void PlayRoomTV::OnScoreReceived(int receivedScore, MiniGameType gameType) {
    currentScoreCounter += receivedScore;
    // In a run that began with a best of 10, a score of 8 and a delta of 3 make 11, which is
    // stored and signals; a further 1 makes 12, which is stored without a signal.
    if (PlayRoomDataSaver::SaveHighScore(currentScoreCounter, gameType)) {
        if (IGamePlayProvider_Playroom* game = gameplayProvider.get()) {
            currentHighScore = PlayRoomDataSaver::GetHighScore(game->GetGameType());
        }
        if (_highScore.OnBestStored()) {
            plat::Log::line("changed");
            OnHighScoreChanged.invoke();
        }
    }
    RefreshGameTexts();
}

void PlayRoomTV::RefreshGameTexts() {
    write(scoreGameUI_TMP, fmt::format("Score: {}", currentScoreCounter));
    write(bestScoreGameUI_TMP, fmt::format("Best Score: {}", currentHighScore));
    if (_additionalScoreScreenUpdate) {
        // Called through a copy, because the action may replace or clear the member, and
        // destroying a std::function while it runs is undefined.
        const auto update = _additionalScoreScreenUpdate;
        update();
    }
}

void PlayRoomTV::FlashBestScore() {
    plat::TextMesh* text = bestScoreGameUI_TMP.get();
    if (!text) {
        return;
    }
    auto& tweens = engine().tweens();
    // An earlier flash is stopped and its tint undone first; otherwise the new tween would take a
    // half-blended colour as the one to return to.
    tweens.killTweensOf(*text);
    text->setColor(_bestScoreColor);
    tweens
        .to<plat::Color>(
            *text, [text] { return text->color(); }, [text](const plat::Color& c) { text->setColor(c); },
            _highScoreChangedColor, FLASH_DUR)
        .setEase(plat::Ease::Linear)
        .setLoops(FLASH_LOOPS, plat::LoopType::Yoyo);
}

void PlayRoomTV::OnGameFinished() {
    IGamePlayProvider_Playroom* game = gameplayProvider.get();
    if (_state != TvState::Running || !game) {
        return;
    }
    _finishedRunScore = currentScoreCounter;
    StopMusic();
    write(_gameOverScore, fmt::format("Score: {}", currentScoreCounter));
    write(_gameOverBestScore, fmt::format("Best score: {}", currentHighScore));

    const plat::DateTime now = Now();
    plat::Log::line(fmt::format("Time passed {}", _adTimer.SecondsPassed(now)));
    // With 60 s between ads and 45 s since the last attempt, 45 > 60 fails and the game-over
    // screen comes at once, except on the visit's first finished run.
    if (!_adTimer.IsDue(now, game->GetDurationInSecondsBetweenAd())) {
        ShowGameOver();
        return;
    }
    plat::Log::line("Showing ad");
    AnalyticsHelper::LogPlayroomInterstatialAdShown(GameTypeValue());
    _adTimer.MarkAttempt(now);
    // Must come before showInterstitial, which calls back at once when no ad is loaded: the
    // callback acts only in state Ad, so with a later assignment the game-over screen would not
    // open.
    _state = TvState::Ad;
    AdsManager* ads = _adsManager.get();
    if (!ads) {
        ShowGameOver();
        return;
    }
    plat::Handle<PlayRoomTV> self(this);
    // TurnOffTv raises _runSerial, so an ad that closes after the TV was left cannot open the
    // game-over screen.
    const int serial = _runSerial;
    ads->showInterstitial([self, serial] {
        PlayRoomTV* tv = self.get();
        if (tv && tv->_runSerial == serial && tv->_state == TvState::Ad) {
            tv->ShowGameOver();
        }
    });
}

void PlayRoomTV::ShowGameOver() {
    _state = TvState::GameOver;
    setShown(gameUIScreen, false);
    setShown(_gameOverScreen, true);
    AnalyticsHelper::LogPlayroomMiniGameEnd(GameTypeValue(), _finishedRunScore);
    // Zeroed here for the next run, as OnTvRestartClicked does not do it; RefreshGameTexts has to
    // follow so that the run screen starts at 0.
    currentScoreCounter = 0;
    if (IGamePlayProvider_Playroom* game = gameplayProvider.get()) {
        currentHighScore = PlayRoomDataSaver::GetHighScore(game->GetGameType());
    }
    PostBest();
    RefreshGameTexts();
}

void PlayRoomTV::PostBest() {
    if (GameplayStatsController* stats = GameplayStatsController::Instance()) {
        stats->SetScore(currentHighScore, LeaderboardId());
    }
}

void PlayRoomTV::TurnOffTv() {
    if (_state == TvState::Off || _state == TvState::Asking || _state == TvState::Starting) {
        return;
    }
    // Must be read before the ready screen is hidden below. From Ready on, that screen is hidden
    // only once play was clicked, so a hidden one means the game was started and has to be closed.
    const bool runStarted = !isShown(readyToPlayScreen);
    _additionalScoreScreenUpdate = {};
    if (_gameScoreScreenOverrode) {
        // The next game of this visit may have no screen of its own.
        setShown(_gameScreen, true);
    }
    _gameScoreScreenOverrode = false;
    PostBest();
    StopMusic();
    if (plat::BoxCollider2D* blocker = _blocker.get()) {
        blocker->setEnabled(true);
    }
    if (runStarted) {
        if (IGamePlayProvider_Playroom* game = gameplayProvider.get()) {
            game->CloseGame();
        }
        setShown(_gameOverScreen, false);
        setShown(gameUIScreen, false);
    }
    setShown(readyToPlayScreen, false);
    setShown(waitCartridgeScreen, true);
    if (CamFocuser* focuser = camFocuser.get()) {
        focuser->focusOnOriginPos(ZOOM_BACK_DURATION, {});
    }
    _playing = false;
    _state = TvState::Off;
    ++_runSerial;
}

// Sends the current run's score, where PostBest sends the best; the call on resume stops at the
// guard.
void PlayRoomTV::onAppPaused(bool paused) {
    if (!paused || !gameplayProvider) {
        return;
    }
    if (GameplayStatsController* stats = GameplayStatsController::Instance()) {
        stats->SetScore(currentScoreCounter, LeaderboardId());
    }
}

void PlayRoomTV::StartMusic() {
    IGamePlayProvider_Playroom* game = gameplayProvider.get();
    plat::AudioSource* source = _gameBackgroundMusicSource.get();
    if (!game || !source) {
        return;
    }
    const SoundCommon music = game->GetBackgroundMusic();
    if (!music.clip) {
        return;
    }
    source->setVolume(music.volume);
    SoundManager::shared().PlaySound(source, music.clip, true, 0.0f);
}

void PlayRoomTV::StopMusic() {
    if (plat::AudioSource* source = _gameBackgroundMusicSource.get()) {
        source->stop();
    }
}

} // namespace game::PlayRoom

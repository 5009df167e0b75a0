#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "playroom/common/GameRun.h"
#include "playroom/common/IGamePlayProvider_Playroom.h"

#include <string>

namespace game::PlayRoom {
class JoystickTouchInput;
}

namespace game::PlayRoom::Scripts::FloppyGame {

class ObstacleCreator;
class Player;

// The cartridge "FLYING DOT": the dot hangs still until the first tap; then gravity pulls it,
// every tap kicks it up and scores a point, and the world of columns scrolls left until the dot
// touches a pillar.
class FloppyGame : public plat::Component, public IGamePlayProvider_Playroom {
public:
    static constexpr int COLUMNS_AT_START = 15;
    static constexpr int AD_INTERVAL_SECONDS = 120;
    static constexpr float SCROLL_TARGET_X = -1000.0f;

    plat::Handle<Player> player;
    plat::Handle<plat::GameObject> platform; // the scrolling world that carries the columns
    plat::Handle<ObstacleCreator> obstaclesCreator;
    plat::Handle<JoystickTouchInput> inputClickCatcher;
    plat::Handle<plat::GameObject> playStartPos;
    SoundCommon _gameBackgroundSound;
    plat::AudioClipRef _gameLooseSound;
    plat::AudioClipRef _gameOverLooseSound;
    float platformSpeed = 2.0f; // world units per second

    void CloseGame() override;
    std::string GetGameNameForUI() override { return "FLYING DOT"; }
    SoundCommon GetBackgroundMusic() override { return _gameBackgroundSound; }
    int GetDurationInSecondsBetweenAd() override { return AD_INTERVAL_SECONDS; }
    void StartGame(IGameplayListener& gameplayListener, GameFinishedCallback OnGameFinished) override;
    void RestartGame() override;
    MiniGameType GetGameType() override { return MiniGameType::FloppyBall; }
    void StopGame();
    std::string GetGameName() const { return "FloppyBall"; }

    bool isFirstClick() const { return _isFirstClick; }
    bool isGameOver() const { return _isGameOver; }
    bool isInit() const { return _isInit; }
    bool isScrolling() const;

private:
    void Init();
    void StartGameInner();
    void OnInputClicked();
    void OnPlayerHitBlock();
    void StopScroll();
    void PlaceDotAtStart();
    plat::Routine GameOverRoutine();

    GameRun _run;
    GameFinishedCallback onGameFinished; // kept, never called
    float platformOriginPos = 0.0f;
    bool _isFirstClick = true;
    bool _isGameOver = false;
    bool _isInit = false;
};

} // namespace game::PlayRoom::Scripts::FloppyGame

/*
 * Declares the component that joins the platformer's input, figure, scrolling world and platform
 * factory behind the playroom's provider interface. The public handles and sounds are filled in by
 * the scene builder before the first start, and the private handlers then react to input and to
 * the figure's events. Handles are tested before use, so a missing part drops its share of the
 * game.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "playroom/common/GameRun.h"
#include "playroom/common/IGamePlayProvider_Playroom.h"

#include <string>

namespace game::PlayRoom {
class IInputController;
class JoystickTouchInput;
} // namespace game::PlayRoom

namespace game::PlayRoom::Games::Platformer {

class GameMover;
class PlatformsFactory;
class Player;

// The cartridge "PLATFORM PURSUIT": a tap jumps the figure straight up while the world scrolls
// under it; every landing on a platform is a point, the floor ends the run.
class PlatformGame : public plat::Component, public IGamePlayProvider_Playroom {
public:
    // This is also the smallest poolSize that buildPlatformGame accepts: raised to 12, it would
    // make a layout with a pool of 10 throw.
    static constexpr int PLATFORMS_AT_START = 10;
    static constexpr int AD_INTERVAL_SECONDS = 120;

    plat::Handle<JoystickTouchInput> joystickTouchInput;
    plat::Handle<Player> player;
    plat::Handle<GameMover> gameMover;
    plat::Handle<PlatformsFactory> platformsFactory;
    SoundCommon _gameBackgroundSound;
    plat::AudioClipRef _gameLooseSound;
    plat::AudioClipRef _gameOverLooseSound;

    void CloseGame() override;
    std::string GetGameNameForUI() override { return "PLATFORM PURSUIT"; }
    SoundCommon GetBackgroundMusic() override { return _gameBackgroundSound; }
    int GetDurationInSecondsBetweenAd() override { return AD_INTERVAL_SECONDS; }
    void StartGame(IGameplayListener& gameplayListener, GameFinishedCallback OnGameFinished) override;
    void RestartGame() override;
    // OnHitPlatform sends its points under this same type, so the two must be changed together.
    MiniGameType GetGameType() override { return MiniGameType::PlatformJump; }
    void StopGame();
    std::string GetGameName() const { return "Platforms"; }

    // Turns true at the floor hit, while the blink and _run.Finish are still to come.
    bool isGameOver() const { return _isGameOver; }
    bool isInit() const { return _isInit; }
    IGameplayListener* GameplayListener() const { return _run.Listener(); }

private:
    void Init();
    void StartGameInner();
    void OnControlTriggered();
    void OnHitPlatform();
    void OnHitFloor();
    plat::Routine GameOverRoutine();

    // Defined in the .cpp because JoystickTouchInput is only declared here, and turning it into
    // its base needs the full type.
    IInputController* inputController() const;

    GameRun _run;
    GameFinishedCallback _OnGameFinished; // kept, never called
    bool _isInit = false;
    bool _isGameOver = false;
};

} // namespace game::PlayRoom::Games::Platformer

#pragma once

#include "data/Sound.h"
#include "interaction/puzzles/tvjump/MiniGameRun.h"
#include "platform/render/Color.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

namespace plat {
class Animator;
class GameObject;
} // namespace plat

namespace game {

class TvJumpSounds;
class ItemJoyStick;
class MiniGameUI;
class MiniPlayer;

// The TV jump game's run: the floor with its obstacles and finish scrolls towards the figure from
// the first press; a touch of an obstacle or the floor flashes red and starts again; the finish
// or a skip wins. The overlay shows once the joystick is in play.
class MiniGame : public plat::Component {
public:
    static constexpr const char* RED_ANIM = "RedAnim";
    static constexpr float GAME_OVER_SECONDS = 1.0f;
    static inline const plat::Color LOST_COLOR{0.8f, 0.8f, 0.8f, 0.7f};

    plat::Handle<MiniPlayer> player;
    plat::Handle<ItemJoyStick> joyStick;
    float speed = 4.0f;
    plat::Handle<plat::GameObject> floor;
    float startPos = 0.0f;
    float endPos = 0.0f;
    plat::Handle<MiniGameUI> ui; // the puzzle overlay: its skip wins, its restart loses the run
    plat::Handle<plat::Animator> redScreen;
    TvJumpSounds* sounds = nullptr;

    const MiniGameRun& run() const { return run_; }
    MiniGameRun& run() { return run_; }
    bool isGameStarted() const { return run_.isGameStarted(); }
    bool isGameOverEffect() const { return run_.isGameOverEffect(); }
    bool isFinishReached() const { return run_.isFinishReached(); }

    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;

    void startGame();
    void OnGameFinished();
    // The overlay's restart: the game over without a touch.
    void resetGame();
    // Starts the game-over effect; false when one is running or the run was won.
    bool gameOver();
    void OnSkipClicked();
    void OnJumpToPlayablePos(bool isOnTop);
    void OnJoystickTouched();

private:
    plat::Routine gameOverEffect();
    void stopRound();
    TvJumpSounds* hostSounds();
    void play(SoundLocation TvJumpSounds::*sound);

    MiniGameRun run_;
    plat::TweenRef floorTween_;
    plat::TweenRef fadeTween_;
    plat::RoutineHandle effect_;
    plat::ListenerToken touchedToken_ = 0;
    plat::Handle<ItemJoyStick> touchedSource_;
};

} // namespace game

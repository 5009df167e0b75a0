#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class Animator;
class AudioSource;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemJoyStick;
class MiniGame;

// The boy's old TV: turned on, it brings up the joystick and shows the jump game once its
// turn-on animation says so; when the game is over the joystick goes back.
class TV : public plat::Component {
public:
    static constexpr const char* TURN_ON_ANIM = "TurnOnAnim";

    plat::Handle<ItemJoyStick> joyStick;
    plat::Handle<MiniGame> miniGame;
    plat::Handle<plat::SpriteRenderer> turnOnEffect;
    plat::AudioClipRef tvSwitchON;
    plat::Handle<plat::Animator> animator;       // its own, taken when it starts
    plat::Handle<plat::AudioSource> audioSource; // its own, taken when it starts
    bool shouldShowMiniGame = false;

    void onStarted() override;

    void turnOn();
    // An animation event of the turn-on: the screen is ready for the game.
    void showMiniGame();
    void turnOff();
    void OnGameFinished();

private:
    plat::Routine turningOn();
};

} // namespace game

/*
 * Runs the television's jump game from switch-on to its end. Starting takes the object's own
 * components, puts all parts in the off state and listens for the player's finish event. Turning
 * on starts a routine that brings up the effect, joystick, clip and sound, then waits for a flag
 * set by showMiniGame before it activates the game. The finish event puts only the joystick back;
 * hiding the game is left to turnOff.
 */
#include "locations/part1/bedroom/TV.h"

#include "core/sound/SoundManager.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "interaction/puzzles/tvjump/MiniGame.h"
#include "interaction/puzzles/tvjump/MiniPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void TV::onStarted() {
    animator = gameObject().getComponent<plat::Animator>();
    audioSource = gameObject().getComponent<plat::AudioSource>();
    turnOff();
    MiniGame* game = miniGame.get();
    if (MiniPlayer* player = game ? game->player.get() : nullptr) {
        // The listener keeps a handle and checks it at each call, instead of a raw this that could
        // outlive the component.
        plat::Handle<TV> self(this);
        player->OnGameFinished.add([self] {
            if (TV* tv = self.get()) {
                tv->OnGameFinished();
            }
        });
    }
}

void TV::turnOff() {
    if (MiniGame* game = miniGame.get()) {
        game->gameObject().setActive(false);
    }
    if (plat::SpriteRenderer* effect = turnOnEffect.get()) {
        effect->gameObject().setActive(false);
    }
    shouldShowMiniGame = false;
    if (ItemJoyStick* joy = joyStick.get()) {
        joy->deactivate(); // not playable, back to its origin, once it is initialised
    }
}

void TV::turnOn() {
    startRoutine(turningOn());
}

plat::Routine TV::turningOn() {
    // Cleared before the clip starts: a flag still true from an earlier turn-on would let the wait
    // below pass at once.
    shouldShowMiniGame = false;
    if (plat::SpriteRenderer* effect = turnOnEffect.get()) {
        effect->gameObject().setActive(true);
    }
    if (ItemJoyStick* joy = joyStick.get()) {
        joy->activate(); // playable and up to its play position, once it is initialised
    }
    if (plat::Animator* a = animator.get()) {
        a->play(TURN_ON_ANIM);
    }
    SoundManager::shared().PlaySound(audioSource.get(), tvSwitchON, false, 0.0f);
    co_await plat::WaitUntil{[this] { return shouldShowMiniGame; }};
    if (MiniGame* game = miniGame.get()) {
        game->gameObject().setActive(true);
    }
}

void TV::showMiniGame() {
    shouldShowMiniGame = true;
}

void TV::OnGameFinished() {
    if (ItemJoyStick* joy = joyStick.get()) {
        joy->deactivate();
    }
}

} // namespace game

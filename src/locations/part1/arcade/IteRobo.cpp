/*
 * Takes the robot through three stages: switched off, flap open on the wires, and switched on to
 * be found. Initialize sets the first, a click leads to the second, and activate, bound to the
 * wires' finish event, to the third. Only then does a click reach ItemDefClick::clicked.
 */
#include "locations/part1/arcade/IteRobo.h"

#include "core/sound/SoundManager.h"
#include "interaction/puzzles/wires/WiresGame.h"
#include "locations/part1/arcade/LocArcade.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void IteRobo::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    sounds_ = arcadeSoundsOf(loc);
    isActivated = false;
    if (plat::SpriteRenderer* s = sr()) {
        s->setSprite(disabledState);
    }
    gameObject().setActive(true);
    if (plat::GameObject* flap = flapOpened.get()) {
        flap->setActive(false);
    }
    if (WiresGame* g = game.get()) {
        // The answer must be in place before Initialize, as the wires are set up from it here and
        // then hidden until the first click.
        g->init(answer);
        g->gameObject().setActive(false);
    }
}

void IteRobo::clicked() {
    if (isActivated) {
        ItemDefClick::clicked();
        return;
    }
    if (plat::SpriteRenderer* s = sr()) {
        s->setEnabled(false);
    }
    // Stays off until activate, so the opening click cannot repeat while the wires are out.
    enableInteraction(false);
    if (plat::GameObject* flap = flapOpened.get()) {
        flap->setActive(true);
    }
    if (WiresGame* g = game.get()) {
        g->activate();
    }
    if (plat::AudioSource* a = openedFlapAS.get(); a && sounds_) {
        SoundManager::shared().PlaySound(a, sounds_->metalFlap, false, 0.0f);
    }
}

void IteRobo::activate() {
    if (isActivated) {
        return;
    }
    isActivated = true;
    if (plat::SpriteRenderer* s = sr()) {
        // Undoes the hiding done in clicked; setting the sprite alone would leave the robot
        // unseen.
        s->setEnabled(true);
        s->setSprite(activeState);
    }
    enableInteraction(true);
    if (plat::GameObject* flap = flapOpened.get()) {
        flap->setActive(false);
    }
    // The solved wires step aside for the robot.
    if (WiresGame* g = game.get()) {
        g->gameObject().setActive(false);
    }
    if (auto* a = gameObject().getComponent<plat::AudioSource>(); a && sounds_) {
        SoundManager::shared().PlaySound(a, sounds_->robotEnablingSound, false, 0.0f);
    }
}

} // namespace game

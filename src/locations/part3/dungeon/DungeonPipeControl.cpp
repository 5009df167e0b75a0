/*
 * Chains the repair of the pipe through finish callbacks: the swiped pipe becomes a draggable one,
 * placing it swaps the valves and enables the working one, and turning that starts the water. From
 * then on a repeating tween drops the water and calls splash at each landing. TurnOffWater ends
 * this in two stages, hiding the drop at once and killing its tween when the valve has turned
 * back.
 */
#include "locations/part3/dungeon/DungeonPipeControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefSpin.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DungeonPipeControl::onStarted() {
    plat::Handle<DungeonPipeControl> self(this);
    if (ItemDefSpin* valve = _pipeVint.get()) {
        valve->actionFinishedCallback.add([self] {
            if (self) {
                self->TurnOnWater();
            }
        });
    }
    if (ItemMovedAfterSwiped* pipe = _liitlePipe.get()) {
        pipe->actionFinishedCallback.add([self] {
            if (self) {
                self->handOverThePipe();
            }
        });
    }
}

void DungeonPipeControl::handOverThePipe() {
    ItemMovedAfterSwiped* swipe = _liitlePipe.get();
    ItemDefDrag_2* drag = swipe ? swipe->gameObject().getComponent<ItemDefDrag_2>() : nullptr;
    if (!swipe || !drag) {
        return;
    }
    // Both share the collider: the swipe's finish must not switch it off under the drag.
    swipe->disableInteractionAtFinish = false;
    // The location is read from the swipe, so it must be fetched before the swipe is destroyed;
    // the drag needs it to initialize.
    Location* loc = swipe->location();
    engine().destroy(*swipe);
    drag->setEnabled(true);
    drag->InitializeItem(loc);
    plat::Handle<DungeonPipeControl> self(this);
    drag->actionFinishedCallback.add([self] {
        if (self) {
            self->RegisterPipePlacement();
        }
    });
    drag->actionFinishedCallback.add([self] {
        if (self) {
            self->swapTheValves();
        }
    });
}

void DungeonPipeControl::RegisterPipePlacement() {
    if (ItemDefSpin* valve = _pipeVint.get()) {
        valve->enableInteraction(true);
    }
}

void DungeonPipeControl::swapTheValves() {
    ItemDefSpin* fake = _pipeVintFake.get();
    ItemDefSpin* valve = _pipeVint.get();
    if (!fake || !valve) {
        return;
    }
    // The working valve takes the dummy's angle before it is shown, so the swap causes no visible
    // jump.
    valve->transform().setRotation(fake->transform().rotation());
    fake->gameObject().setActive(false);
    valve->gameObject().setActive(true);
}

void DungeonPipeControl::TurnOnWater() {
    // Set before the drip begins, because splash ignores landings while this is false.
    _isWaterTurnedOn = true;
    drip();
    OnWaterTurnedOn.invoke();
}

void DungeonPipeControl::drip() {
    plat::SpriteRenderer* drop = _waterDrop.get();
    plat::SpriteRenderer* spilled = _waterSpilled.get();
    if (!drop || !spilled) {
        return;
    }
    drop->gameObject().setActive(true);
    plat::Handle<DungeonPipeControl> self(this);
    engine()
        .tweens()
        .move(drop->gameObject(), spilled->transform().position(), DROP_TIME)
        .setEase(plat::Ease::InSine)
        .setLoops(-1, plat::LoopType::Restart)
        .onStepComplete([self] {
            if (self) {
                self->splash();
            }
        });
}

void DungeonPipeControl::splash() {
    plat::SpriteRenderer* spilled = _waterSpilled.get();
    // The drop still falls, hidden, until the valve has shut: no splash from it.
    if (!spilled || !_isWaterTurnedOn) {
        return;
    }
    spilled->gameObject().setActive(true);
    // SPLASH_TIME equals DROP_TIME, so the last fade may still be running at the next landing. It
    // is killed before the colour is reset, or it would go on dimming the new splash.
    engine().tweens().killTweensOf(*spilled);
    spilled->setColor(plat::Color::white());
    fade(*spilled, 0.0f, SPLASH_TIME);
    if (PlayWaterDropSound) {
        SoundManager::PlaySound(_waterDropSound, 1.0f);
    }
}

void DungeonPipeControl::TurnOffWater() {
    _isWaterTurnedOn = false;
    PlayWaterDropSound = false;
    plat::SpriteRenderer* drop = _waterDrop.get();
    if (drop) {
        drop->gameObject().setActive(false);
    }
    ItemDefSpin* valve = _pipeVint.get();
    if (!valve) {
        return;
    }
    plat::Handle<plat::SpriteRenderer> d(drop);
    // Beyond360 keeps -360 as a full turn; a shortest-way rotation would end where it began and
    // not move at all.
    engine()
        .tweens()
        .rotate(valve->gameObject(), {0.0f, 0.0f, SHUT_ANGLE}, SHUT_TIME, plat::RotateMode::Beyond360)
        .onComplete([d] {
            if (plat::SpriteRenderer* sr = d.get()) {
                sr->engine().tweens().killTweensOf(sr->gameObject());
            }
        });
}

} // namespace game

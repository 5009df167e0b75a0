/*
 * Runs the table from idle to solved through callbacks joined at start. Arming moves the spring
 * and carriage into place, sets them swinging and lets the table be clicked; the click stops the
 * swing and activates the puzzle object. The puzzle's completion then shows the finished piece
 * with its blinking line, and touching that piece ends the blink.
 */
#include "locations/part3/secret_stairs/WoodTableControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/secret_stairs/StarirsWoodMiniGame.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void WoodTableControl::onStarted() {
    plat::Handle<WoodTableControl> self(this);
    if (ItemDefClick* table = _clickCatcherToStartMiniGame.get()) {
        table->actionFinishedCallback.add([self] {
            if (self) {
                self->OpenMiniGame();
            }
        });
    }
    if (StarirsWoodMiniGame* game = _miniGame.get()) {
        game->OnMiniGameComplete.add([self] {
            if (self) {
                self->ShowWood();
            }
        });
    }
    if (ItemDefDrag_2* wood = _woodAfterMiniGame.get()) {
        wood->onTouchedDown.add([self] {
            if (plat::SpriteRenderer* line = self ? self->_woodLine.get() : nullptr) {
                // The blink has no end of its own, so it is killed before the line is hidden.
                line->engine().tweens().killTweensOf(*line);
                line->gameObject().setActive(false);
            }
        });
    }
}

void WoodTableControl::EnableMiniGame() {
    SoundManager::PlaySound(_clueActivation, 1.0f);
    plat::TweenManager& tweens = engine().tweens();
    if (plat::GameObject* spring = _spring.get()) {
        tweens.scaleX(*spring, SPRING_ARMED, ARM_TIME).setEase(plat::Ease::Linear);
    }
    if (plat::GameObject* arrow = _arrow.get()) {
        plat::Handle<WoodTableControl> self(this);
        // The carriage's arming move starts both swings when it completes, so the spring begins
        // its swing from the armed pose too. The carriage then runs between 0.8 and -0.572 and the
        // spring's X scale between 0.45 and 1.4, 2 seconds each way. Without a carriage the spring
        // is armed but never swings.
        tweens.moveLocalX(*arrow, ARROW_ARMED, ARM_TIME).setEase(plat::Ease::Linear).onComplete([self] {
            if (!self) {
                return;
            }
            plat::TweenManager& t = self->engine().tweens();
            if (plat::GameObject* spring = self->_spring.get()) {
                t.scaleX(*spring, SPRING_SWING, SWING_TIME)
                    .setEase(plat::Ease::Linear)
                    .setLoops(-1, plat::LoopType::Yoyo);
            }
            if (plat::GameObject* a = self->_arrow.get()) {
                t.moveLocalX(*a, ARROW_SWING, SWING_TIME)
                    .setEase(plat::Ease::Linear)
                    .setLoops(-1, plat::LoopType::Yoyo);
            }
        });
    }
    // The table takes clicks at once, without waiting for the arming move to finish.
    if (ItemDefClick* table = _clickCatcherToStartMiniGame.get()) {
        table->enableInteraction(true);
    }
}

void WoodTableControl::StopMechanism() {
    plat::TweenManager& tweens = engine().tweens();
    for (plat::GameObject* go : {_spring.get(), _arrow.get()}) {
        if (go) {
            tweens.killTweensOf(*go);
        }
    }
}

// The endless swings are killed before the puzzle object is activated, leaving spring and carriage
// wherever they were at the click.
void WoodTableControl::OpenMiniGame() {
    StopMechanism();
    if (StarirsWoodMiniGame* game = _miniGame.get()) {
        game->gameObject().setActive(true);
    }
}

void WoodTableControl::ShowWood() {
    if (ItemDefDrag_2* wood = _woodAfterMiniGame.get()) {
        wood->gameObject().setActive(true);
    }
    if (plat::SpriteRenderer* line = _woodLine.get()) {
        // Alpha starts at 0, so the yoyo fade swings between invisible and opaque; the line's own
        // colour is kept.
        line->setColor(line->color().withAlpha(0.0f));
        line->gameObject().setActive(true);
        fade(*line, 1.0f, LINE_BLINK).setEase(plat::Ease::Linear).setLoops(-1, plat::LoopType::Yoyo);
    }
}

} // namespace game

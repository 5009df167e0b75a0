/*
 * Runs the switch panel, with curSwitchState_ as the single state behind the lamps and the meter
 * to collect. Each lever reports its click to switchClicked, which rebuilds that state from all
 * the levers, redraws the lamps and shows or hides the meter. openGame and closeGame pair the
 * camera's movement with the panel controls and the levers' interaction. meterCollected puts the
 * panel away.
 */
#include "locations/part2/power_plant/MeterControl.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/power_plant/MeterSwitcher.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void MeterControl::onStarted() {
    logic_ = std::make_unique<MeterLogic>();
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        camFocuser_ = gm->mainCamera->gameObject().getComponent<CamFocuser>();
    }
    setShown(meterToCollect, false);
    showPanelControls(false, false);
    curSwitchState_ = 0;
    plat::Handle<MeterControl> self(this);
    for (const auto& s : switchers) {
        if (MeterSwitcher* sw = s.get()) {
            sw->switchClicked.add([self] {
                if (self) {
                    self->switchClicked();
                }
            });
            // The levers take no touches until openGame enables them.
            sw->enableInteraction(false);
        }
    }
    updateMeters();
    setShown(skipButton, false);
}

void MeterControl::showPanelControls(bool opener, bool open) {
    setShown(gameOpener, opener);
    setShown(gameCloser, open);
    setShown(gameCloserBlocker, open);
}

void MeterControl::enableSwitches(bool enable) {
    for (const auto& s : switchers) {
        if (MeterSwitcher* sw = s.get()) {
            sw->enableInteraction(enable);
        }
    }
}

void MeterControl::screwDrivePlaced() {
    setShown(gameOpener, true);
    SoundManager::PlaySound(metalDoorSound, 1.0f);
}

void MeterControl::openGame() {
    showPanelControls(false, true);
    plat::Handle<MeterControl> self(this);
    // The skip button appears only when the camera has arrived, or at once if there is nothing to
    // move it.
    const auto arrived = [self] {
        if (self) {
            setShown(self->skipButton, true);
        }
    };
    CamFocuser* f = camFocuser_.get();
    if (f && camFocusData) {
        f->focusOnPosition(*camFocusData, arrived);
    } else {
        arrived();
    }
    enableSwitches(true);
}

// The levers keep their positions, so opening the panel again continues from the same state.
void MeterControl::closeGame() {
    showPanelControls(true, false);
    setShown(skipButton, false);
    if (CamFocuser* f = camFocuser_.get()) {
        f->focusOnOriginPos(CLOSE_DUR, nullptr);
    }
    enableSwitches(false);
}

void MeterControl::switchClicked() {
    std::vector<bool> on;
    for (const auto& s : switchers) {
        // A missing switch counts as off but still takes its place, so later switches keep their
        // bit numbers.
        on.push_back(s && s->value());
    }
    curSwitchState_ = MeterLogic::stateOf(on);
    updateMeters();
    // Levers on, off, off, on give 1 + 8 = 9, the winning mask. Turning one away from it hides the
    // meter again.
    setShown(meterToCollect, curSwitchState_ == winStateMask);
}

void MeterControl::updateMeters() {
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        if (plat::SpriteRenderer* lamp = lamps[i].get()) {
            lamp->setEnabled(MeterLogic::isLit(curSwitchState_, static_cast<int>(i)));
        }
    }
}

void MeterControl::skipClicked() {
    // The list is complete before the first click, which matters because each click changes
    // curSwitchState_ through switchClicked. From state 3 the list is 1 and 3: turning lever 1
    // gives state 1, then lever 3 gives 9.
    for (int i : MeterLogic::switchesToTurn(curSwitchState_, winStateMask)) {
        if (MeterSwitcher* sw =
                static_cast<std::size_t>(i) < switchers.size() ? switchers[i].get() : nullptr) {
            sw->clicked();
        }
    }
}

void MeterControl::meterCollected() {
    // Locked first, so that no touch on a lever can change the state during the wait.
    enableSwitches(false);
    plat::Handle<MeterControl> self(this);
    // The panel's scale tweened to itself is the wait before the camera goes back.
    engine().tweens().scale(gameObject(), transform().localScale(), COLLECTED_WAIT).onComplete([self] {
        MeterControl* m = self.get();
        if (!m) {
            return;
        }
        if (CamFocuser* f = m->camFocuser_.get()) {
            f->focusOnOriginPos(COLLECTED_CLOSE_DUR, nullptr);
        }
        // The opener is hidden along with the closer, so the finished panel does not offer itself
        // again.
        m->showPanelControls(false, false);
        setShown(m->skipButton, false);
    });
}

} // namespace game

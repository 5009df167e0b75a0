/*
 * Runs the door lock from its first hint to the opened door. Enabling it unlocks the door and
 * blinks its outline, and opening it moves the camera before showing the puzzle. Each ring's
 * finished turn triggers a check of all rings, while a skip solves them directly; both paths lead
 * into the same win routine. That routine swaps in the open door under a black cover, returns the
 * camera and reports completion last.
 */
#include "locations/part3/stone_house/DoorController.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/part3/stone_house/Circle.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

void DoorController::onStarted() {
    plat::Handle<DoorController> self(this);
    for (auto& h : _circles) {
        if (Circle* c = h.get()) {
            c->OnClickAnimationComplete.add([self] {
                if (DoorController* d = self.get()) {
                    d->RegisterCircleClick();
                }
            });
        }
    }
    if (MiniGameUI* ui = _minigameUi.get()) {
        ui->onSkipClicked.add([self] {
            if (DoorController* d = self.get()) {
                d->SolveMiniGame();
            }
        });
    }
}

// The camera's focuser is looked up on first use and cached; if the handle is empty, the next call
// searches again. Callers must accept null.
CamFocuser* DoorController::focuser() {
    if (!_camFocuser) {
        if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
            _camFocuser = gm->mainCamera->gameObject().getComponent<CamFocuser>();
        }
    }
    return _camFocuser.get();
}

void DoorController::EnableGame() {
    SoundManager::PlaySound(_clueActivation, 1.0f);
    ItemDefClick* door = _miniGameOnDoor.get();
    if (door) {
        door->enableInteraction(true);
    }
    plat::SpriteRenderer* line = _doorLine.get();
    if (!line) {
        return;
    }
    line->setColor({1.0f, 1.0f, 1.0f, 0.0f});
    line->gameObject().setActive(true);
    fade(*line, 1.0f, LINE_BLINK).setEase(plat::Ease::Linear).setLoops(-1, plat::LoopType::Yoyo);
    if (door) {
        // The outline stops blinking at the first touch of the door.
        auto token = std::make_shared<plat::ListenerToken>(0);
        // The token is shared because its value exists only once add returns, while the listener
        // needs it later to remove itself. Capturing a plain copy would keep the initial 0.
        plat::Handle<plat::SpriteRenderer> lineRef(line);
        plat::Handle<ItemDefClick> doorRef(door);
        *token = door->onTouchedDown.add([lineRef, doorRef, token] {
            if (plat::SpriteRenderer* l = lineRef.get()) {
                l->engine().tweens().killTweensOf(*l);
                l->gameObject().setActive(false);
            }
            if (ItemDefClick* d = doorRef.get()) {
                d->onTouchedDown.remove(*token);
            }
        });
    }
}

void DoorController::OpenMiniGame() {
    CamFocusData* target = _cameraTarget.get();
    CamFocuser* cam = focuser();
    plat::Handle<DoorController> self(this);
    auto show = [self] {
        if (DoorController* d = self.get()) {
            if (plat::GameObject* game = d->_miniGame.get()) {
                game->setActive(true);
            }
        }
    };
    if (plat::SpriteRenderer* black = _blackBackground.get()) {
        // Two yoyo loops take the cover to opaque and back to its starting alpha.
        fade(*black, 1.0f, COVER_BLINK).setLoops(2, plat::LoopType::Yoyo);
    }
    if (!target || !cam) {
        show();
        return;
    }
    cam->focusOnPosition(target->transform().position(), target->camOrthoSize, target->focusAnimDuration,
                         [self, show] {
                             // This runs after the camera move, so controller and focuser are
                             // fetched again. If only the focuser is gone, the puzzle still opens,
                             // just without the return to the origin.
                             DoorController* d = self.get();
                             CamFocuser* f = d ? d->focuser() : nullptr;
                             if (!f) {
                                 show();
                                 return;
                             }
                             f->focusOnOriginPos(0.0f, show);
                         });
}

// Linked rings report too, so one touch can bring several calls. Their target angles are all set
// at the touch, so the first report already sees the final position and each later one may start
// Win again.
void DoorController::RegisterCircleClick() {
    for (auto& h : _circles) {
        if (Circle* c = h.get(); c && !c->IsRightPlaced()) {
            return;
        }
    }
    startRoutine(Win(WIN_DELAY));
}

void DoorController::SolveMiniGame() {
    for (auto& h : _circles) {
        if (Circle* c = h.get()) {
            c->Solve();
        }
    }
    // Solved rings raise no click event, so the win has to be started here.
    startRoutine(Win(SKIP_WIN_DELAY));
}

plat::Routine DoorController::Win(float startDelay) {
    if (_won) {
        co_return;
    }
    // Set before the first wait, so any further start of the routine ends at the check above and
    // completion is reported once.
    _won = true;
    co_await plat::WaitForSeconds{startDelay};
    plat::Log::line("WW__Win");
    plat::SpriteRenderer* black = _blackBackground.get();
    if (black) {
        plat::TweenManager& tweens = engine().tweens();
        // A cover blink left over from opening would compete with this fade for the same alpha.
        tweens.killTweensOf(*black);
        co_await fade(*black, 1.0f, COVER_IN);
    }
    if (plat::GameObject* open = _doorOpen.get()) {
        open->setActive(true);
    }
    if (plat::GameObject* game = _miniGame.get()) {
        game->setActive(false);
    }
    CamFocuser* cam = focuser();
    CamFocusData* target = _cameraTarget.get();
    if (cam && target) {
        cam->focusOnPosition(target->transform().position(), target->camOrthoSize, 0.0f, nullptr);
        co_await plat::NextFrame{};
    }
    // Handles are read again because the objects may have gone during the waits. The fade is not
    // awaited, so the cover clears while the camera travels back over the same COVER_OUT time.
    if (black = _blackBackground.get(); black) {
        fade(*black, 0.0f, COVER_OUT);
    }
    if (cam = focuser(); cam) {
        // The flag is shared by the camera callback and the wait, so it stays valid for whichever
        // lasts longer. Without a focuser this wait is skipped and completion is reported while
        // the cover is still fading.
        auto arrived = std::make_shared<bool>(false);
        cam->focusOnOriginPos(COVER_OUT, [arrived] { *arrived = true; });
        co_await plat::WaitUntil{[arrived] { return *arrived; }};
    }
    OnMiniGameComplete.invoke();
}

} // namespace game

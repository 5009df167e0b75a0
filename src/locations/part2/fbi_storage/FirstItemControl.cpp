/*
 * Carries the player from the gear puzzle into the room as a chain of callbacks. onStarted sets
 * the closed-off starting picture and subscribes to the puzzle and to the lamp's findable, whose
 * initialisation then picks the closed or the open door. From there clicks, the puzzle's end and
 * finished tweens each start the next stage, ending in flashOpaque, which swaps the entrance for
 * the room. The flags doorOpening_ and entering_ are set once and let their stages run a single
 * time, while the lamp's found state decides whether a door click counts.
 */
#include "locations/part2/fbi_storage/FirstItemControl.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/progress/DataManager.h"
#include "core/run/Findable.h"
#include "core/run/LocationResizerV2.h"
#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/fbi_storage/GearGame.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
void enable(const plat::Handle<ClickCatcher>& c, bool on) {
    if (ClickCatcher* catcher = c.get()) {
        catcher->enableInteraction(on);
    }
}
bool activeSelf(const plat::Handle<ClickCatcher>& c) {
    return c && c->gameObject().activeSelf();
}
} // namespace

void FirstItemControl::onStarted() {
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        camFocuser_ = gm->mainCamera->gameObject().getComponent<CamFocuser>();
    }
    // Callbacks hold a handle and test it before use, because the puzzle, the findable or a tween
    // may call back after this component is gone.
    plat::Handle<FirstItemControl> self(this);
    if (GearGame* game = gearGame.get()) {
        game->gameFinished.add([self] {
            if (self) {
                self->gameFinished();
            }
        });
    }
    setShown(skipButton, false);
    setShown(lockOn, true);
    setShown(lockOff, false);
    // The room's background starts at the small placement seen through the doorway; flashOpaque
    // later refits it through the resizer.
    if (plat::GameObject* bg = storageBg()) {
        bg->transform().setLocalPosition({mainSceneInitPos, 0.0f});
        bg->transform().setLocalScale({mainSceneInitScale, mainSceneInitScale, 1.0f});
    }
    setShown(roomContent, false);
    // The door waits for the lamp's stored state, known once the findable is initialised.
    if (Findable* f = lampFindable()) {
        f->onInitialized.add([self] {
            if (self) {
                self->setUpDoor();
            }
        });
    }
    setShown(lampItem, false);
    setShown(lampOff, true);
}

Findable* FirstItemControl::lampFindable() const {
    ItemDefClick* lamp = lampItem.get();
    return lamp ? lamp->gameObject().getComponent<Findable>() : nullptr;
}

bool FirstItemControl::lampFound() const {
    const Findable* f = lampFindable();
    return f && f->isFound();
}

bool FirstItemControl::lampCountsNow() const {
    const Findable* f = lampFindable();
    return f && (f->isCurrentlyFound() || f->isLeftAsFound());
}

plat::GameObject* FirstItemControl::storageBg() const {
    LocationResizerV2* r = mainBg.get();
    return r ? &r->gameObject() : nullptr;
}

// Three outcomes: lamp not found gives the closed door and a hidden room background; found in an
// unfinished location gives an open door that takes clicks; found in a completed location gives an
// open door that stays deaf until the lamp is collected again.
void FirstItemControl::setUpDoor() {
    const bool found = lampFound();
    setShown(doorClosed, !found);
    setShown(doorOpened, found);
    if (plat::GameObject* bg = storageBg()) {
        bg->setActive(found);
    }
    // A replay of the finished storage finds the lamp again before the room takes the player in.
    enable(doorOpened, found && !DataManager::IsLocationCompleted(LocName::FBIStorage));
}

// Passing false turns off the puzzle's own click area and hands the clicks to the gears. They are
// live while the camera still travels, so the puzzle may be solved before arrival; the check in
// the callback then keeps the skip button from appearing after the end.
void FirstItemControl::gameClicked() {
    if (GearGame* game = gearGame.get()) {
        game->enableInteraction(false);
    }
    plat::Handle<FirstItemControl> self(this);
    auto arrived = [self] {
        if (self && self->gearGame && !self->gearGame->isFinished()) {
            setShown(self->skipButton, true);
        }
    };
    CamFocuser* focuser = camFocuser_.get();
    if (focuser && camFocusData) {
        focuser->focusOnPosition(*camFocusData, arrived);
    } else {
        arrived();
    }
    // The open doorway must not take clicks meant for the gears; showLamp decides afterwards
    // whether it may again.
    enable(doorOpened, false);
}

void FirstItemControl::gameFinished() {
    setShown(skipButton, false);
    startRoutine(showLamp());
}

// On a replay the doorway is already open here, so its clicks come back only if the lamp counts
// for this run. With the door still closed nothing is enabled, and lampCollected carries on
// instead.
plat::Routine FirstItemControl::showLamp() {
    setShown(lampItem, true);
    setShown(lampOff, false);
    if (activeSelf(doorOpened)) {
        enable(doorOpened, lampCountsNow());
    }
    co_await plat::WaitForSeconds{ZOOM_BACK_DELAY};
    if (CamFocuser* focuser = camFocuser_.get()) {
        focuser->focusOnOriginPos(ZOOM_BACK_DUR, nullptr);
    }
}

void FirstItemControl::lampCollected() {
    if (!activeSelf(doorClosed)) {
        // The door stood open already (a replay): the lamp found again lets the player in.
        if (activeSelf(doorOpened)) {
            enable(doorOpened, true);
        }
        return;
    }
    // The closed door ignores clicks while the lock plays its animation and listens again when the
    // kernel has moved, or at once if there is no kernel.
    enable(doorClosed, false);
    setShown(lockOn, false);
    setShown(lockOff, true);
    plat::SpriteRenderer* kernel = lockKernel.get();
    if (!kernel) {
        enable(doorClosed, true);
        return;
    }
    plat::GameObject& go = kernel->gameObject();
    // The kernel slides left by half its width: at x 2.0 with a width of 0.6 the target is 1.7.
    const float target = go.transform().localPosition().x - kernel->bounds().size().x * 0.5f;
    const plat::AudioClipRef sound = unlockSound;
    plat::Handle<FirstItemControl> self(this);
    engine()
        .tweens()
        .moveX(go, target, KERNEL_DUR)
        .setDelay(KERNEL_DELAY)
        .onStart([sound] { SoundManager::PlaySound(sound, 1.0f); })
        .onComplete([self] {
            if (self) {
                enable(self->doorClosed, true);
            }
        });
}

void FirstItemControl::doorClosedClicked() {
    // Until the lamp is found the lock holds; one opening, however often the door is clicked.
    if (!lampFound() || doorOpening_) {
        return;
    }
    // Set before the handle turns and not cleared afterwards, so a second click cannot start
    // another turn; openDoor follows when the turn ends, or immediately without a handle.
    doorOpening_ = true;
    enable(doorClosed, false);
    SoundManager::PlaySound(doorHandleSound, 1.0f);
    plat::GameObject* handle = doorHandle.get();
    if (!handle) {
        openDoor();
        return;
    }
    plat::Handle<FirstItemControl> self(this);
    engine().tweens().rotate(*handle, {0.0f, 0.0f, HANDLE_ANGLE}, HANDLE_DUR).onComplete([self] {
        if (self) {
            self->openDoor();
        }
    });
}

void FirstItemControl::openDoor() {
    setShown(doorClosed, false);
    setShown(doorOpened, true);
    enable(doorOpened, true);
    if (plat::GameObject* bg = storageBg()) {
        bg->setActive(true);
    }
    SoundManager::PlaySound(doorOpenSound, 1.0f);
}

// Being found in an earlier, completed run is not enough here, which is why this asks
// lampCountsNow and not lampFound.
void FirstItemControl::doorOpenedClicked() {
    if (entering_ || !lampCountsNow()) {
        return;
    }
    entering_ = true;
    enable(doorOpened, false);
    enable(openGameClicker, false);
    if (CamFocuser* focuser = camFocuser_.get()) {
        // The zoom is set for 2.5 seconds, but the flash is opaque after 1.0 of delay and 0.5 of
        // fade, so flashOpaque cuts the zoom off at about 1.5 seconds, behind the full flash.
        focuser->focusOnLocalPosition({focusMainLocPos, 0.0f}, focusMainLocZoom, ENTER_ZOOM_DUR, nullptr);
    }
    if (plat::SpriteRenderer* bg = firstBg.get()) {
        fade(*bg, 0.0f, ENTER_FADE_DUR).setDelay(ENTER_FADE_DELAY);
    }
    plat::SpriteRenderer* fx = enterFX.get();
    plat::GameObject* container = mainFirstContainer.get();
    if (!fx) {
        flashOpaque();
        return;
    }
    if (container) {
        // flashOpaque hides the container, and a flash still parented under it would vanish with
        // it instead of fading out over the room.
        fx->transform().setParent(container->transform().parent(), true);
    }
    fx->gameObject().setActive(true);
    fx->setColor(fx->color().withAlpha(0.0f));
    plat::Handle<FirstItemControl> self(this);
    fade(*fx, 1.0f, ENTER_FADE_DUR).setDelay(ENTER_FADE_DELAY).onComplete([self] {
        if (self) {
            self->flashOpaque();
        }
    });
}

// Runs while the flash covers the view, so the jump in camera and scale goes unseen. Running
// tweens are stopped first, since a live one would go on moving the camera or background after the
// reset and the fit.
void FirstItemControl::flashOpaque() {
    auto& tweens = engine().tweens();
    if (plat::GameObject* bg = storageBg()) {
        tweens.killTweensOf(*bg);
    }
    if (CamFocuser* focuser = camFocuser_.get()) {
        focuser->KillTweens();
        // Back at once, before the fit: the room is fitted to the view the player plays in.
        focuser->resetToDefaultSize();
    }
    setShown(roomContent, true);
    if (LocationResizerV2* r = mainBg.get()) {
        r->Resize();
    }
    setShown(mainFirstContainer, false);
    entered_ = true;
    if (plat::SpriteRenderer* fx = enterFX.get()) {
        // The fade's end needs only the flash object, so it holds a handle to that and not to this
        // component.
        plat::Handle<plat::GameObject> fxGo(&fx->gameObject());
        fade(*fx, 0.0f, ENTER_FADE_DUR).onComplete([fxGo] {
            if (plat::GameObject* g = fxGo.get()) {
                g->setActive(false);
            }
        });
    }
}

} // namespace game

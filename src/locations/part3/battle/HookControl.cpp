/*
 * Drives the puzzle lock from the first click to the open door. Clicks move the camera to the lock
 * and back, and the lock takes no input during a move. The solved signal starts one routine that
 * lifts the shackle, returns the camera, hides the lock, slides the door and enables the hook.
 * Both paths share _unlocked: once it is set, a camera callback that arrives late no longer
 * switches the lock back on.
 */
#include "locations/part3/battle/HookControl.h"

#include "core/camera/CameraProvider.h"
#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/goals/ItemSafeBase.h"
#include "locations/part3/battle/HookSafeBtn.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

void HookControl::onStarted() {
    if (CameraProvider* p = CameraProvider::shared(); p && p->cam) {
        camFocuser = p->cam->gameObject().getComponent<CamFocuser>();
    }
    plat::Handle<HookControl> self(this);
    if (ItemSafeBase* lock = safe.get()) {
        // The first wheel sets the highest symbol index for the whole lock: 6 sprites give 5. With
        // no wheels, or a first wheel of another type, it is 0.
        auto* first = lock->btns.empty() ? nullptr : dynamic_cast<HookSafeBtn*>(lock->btns.front().get());
        const int highest = first ? first->symbolsCount() - 1 : 0;
        lock->setUp(code, highest);
        lock->OnSafeClicked.addListener([self] {
            if (self) {
                self->OnSafeClicked();
            }
        });
        lock->OnSafeUnlocked.addListener([self] {
            if (self) {
                self->OnSafeUnlocked();
            }
        });
    }
    if (ItemDefDrag_2* h = hook.get()) {
        h->additionalConditionForPlacing.add([self] {
            // A missing rope counts as one not yet placed, so the condition answers false.
            ItemInter* r = self ? self->rope.get() : nullptr;
            return r && r->isPlaced();
        });
    }
}

void HookControl::switchLock(bool body, bool wheels) {
    if (ItemSafeBase* lock = safe.get()) {
        lock->enableInteraction(body);
        lock->enableButtonsInteraction(wheels);
    }
}

void HookControl::OnSafeClicked() {
    if (_unlocked) {
        return;
    }
    // Input goes off before the camera starts, so a second click cannot begin another move over
    // this one.
    switchLock(false, false);
    CamFocuser* focuser = camFocuser.get();
    plat::Handle<HookControl> self(this);
    if (!isSafeFocused) {
        isSafeFocused = true;
        const CamFocusData* at = camFocusData.get();
        if (!focuser || !at) {
            // With nowhere to zoom, the lock counts as focused at once and its wheels turn in
            // place.
            switchLock(true, true);
            return;
        }
        focuser->focusOnPosition(*at, [self] {
            if (self && !self->_unlocked) {
                self->switchLock(true, true);
            }
        });
        return;
    }
    auto back = [self] {
        if (self) {
            if (!self->_unlocked) {
                // Zoomed out, only the body answers; the wheels wait for the next close-up.
                self->switchLock(true, false);
            }
            self->isSafeFocused = false;
        }
    };
    if (!focuser) {
        back();
        return;
    }
    focuser->focusOnOriginPos(FOCUS_DUR, back);
}

void HookControl::OnSafeUnlocked() {
    if (_unlocked) {
        return;
    }
    // Set before the routine starts, so a repeated signal returns above and the door opens once.
    _unlocked = true;
    startRoutine(unlock());
}

plat::Routine HookControl::unlock() {
    switchLock(false, false);
    auto& tweens = engine().tweens();
    if (plat::GameObject* closed = shackleClosed.get()) {
        co_await tweens.moveLocal(*closed, {shackleClosedTopPos, 0.0f}, SHACKLE_TIME);
    }
    SoundManager::PlaySound(unlockSound, 1.0f);
    if (plat::GameObject* closed = shackleClosed.get()) {
        closed->setActive(false);
    }
    if (plat::GameObject* opened = shackleOpened.get()) {
        opened->setActive(true);
    }
    co_await plat::WaitForSeconds{PAUSE};
    if (CamFocuser* focuser = camFocuser.get()) {
        auto back = std::make_shared<bool>(false); // the routine may be gone before the camera is
        focuser->focusOnOriginPos(BACK_TIME, [back] { *back = true; });
        co_await plat::WaitUntil{[back] { return *back; }};
    }
    isSafeFocused = false;
    co_await plat::WaitForSeconds{PAUSE};
    if (ItemSafeBase* lock = safe.get()) {
        lock->gameObject().setActive(false);
    }
    SoundManager::PlaySound(woodSlideSound, 1.0f);
    if (plat::GameObject* d = door.get()) {
        // The slide lasts as long as its sound: a 2.5 s clip gives 2.5 s, no clip gives 1 s.
        const float slide = woodSlideSound ? woodSlideSound->duration() : 1.0f;
        co_await tweens.moveLocalX(*d, doorOpenedPos, slide);
    }
    _doorOpen = true;
    if (ItemDefDrag_2* h = hook.get()) {
        h->enableInteraction(true);
    }
}

} // namespace game

/*
 * Runs a computer with a digit lock, from its hidden start to the talk that follows the right
 * code. Initialize prepares the buttons and activate reveals the opener and the password field.
 * compOpen and compClosed then move the camera in and out, switching the digit buttons on and off
 * with it. Each digit click makes codeBtnClicked try the whole shown code against the lock, and
 * the end of the talk invokes lastActionCompletedCallback.
 */
#include "locations/part2/power_plant/ItemLast_PowerPlant.h"

#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

void ItemLast_PowerPlant::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        camFocuser_ = gm->mainCamera->gameObject().getComponent<CamFocuser>();
    }
    setShown(passwordField, false);
    plat::Handle<ItemLast_PowerPlant> self(this);
    for (std::size_t i = 0; i < safeBtns.size(); ++i) {
        ItemSafeNumBtn* btn = safeBtns[i].get();
        if (!btn) {
            continue;
        }
        btn->Setup(static_cast<int>(i), 0, MAX_DIGIT);
        // Setup runs again on a repeated Initialize, but a second subscription would handle one
        // click twice.
        if (!subscribed_) {
            btn->clickedEvent.add([self](int index) {
                if (self) {
                    self->codeBtnClicked(index);
                }
            });
        }
    }
    // Raised only after the loop, since raising it inside would leave the buttons after the first
    // without a listener.
    subscribed_ = true;
    setShown(compOpener, false);
    setShown(compCloser, false);
    setShown(compCloserBlock, false);
    setShown(safeDoorOpen, false);
    setShown(safeDoorClose, true);
}

void ItemLast_PowerPlant::onStarted() {
    ItemLastElementToFind::onStarted();
    plat::SkeletonAnimation* sk = man.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, MAN_IDLE, true);
    plat::Handle<ItemLast_PowerPlant> self(this);
    sk->onComplete.add([self](plat::TrackEntry& e) {
        if (self) {
            self->manAnimEnded(e);
        }
    });
}

void ItemLast_PowerPlant::manClicked() {
    playClip(man, MAN_CLICKED, false);
}

void ItemLast_PowerPlant::manAnimEnded(const plat::TrackEntry& entry) {
    // Only the end of the clicked animation leads back to the idle loop; the end of any other, the
    // idle included, changes nothing.
    if (entry.animationName() == MAN_CLICKED) {
        playClip(man, MAN_IDLE, true);
    }
}

void ItemLast_PowerPlant::activate() {
    setShown(safeDoorOpen, true);
    setShown(safeDoorClose, false);
    setShown(compOpener, true);
    setShown(passwordField, true);
    SoundManager::PlaySound(compTurnOnSound, 1.0f);
}

void ItemLast_PowerPlant::enableButtons(bool enable) {
    for (const auto& b : safeBtns) {
        if (ItemSafeNumBtn* btn = b.get()) {
            btn->enableInteraction(enable);
        }
    }
}

void ItemLast_PowerPlant::compOpen() {
    if (lock_.isOpen()) {
        return;
    }
    setShown(compOpener, false);
    setShown(compCloser, true);
    setShown(compCloserBlock, true);
    if (CamFocuser* f = camFocuser_.get()) {
        f->focusOnLocalPosition({camPos, 0.0f}, camSize, CAM_DUR, nullptr);
    }
    enableButtons(true);
}

void ItemLast_PowerPlant::compClosed() {
    // The opener comes back only while the lock is still closed, so a solved computer cannot be
    // zoomed into again.
    setShown(compOpener, !lock_.isOpen());
    setShown(compCloser, false);
    setShown(compCloserBlock, false);
    if (CamFocuser* f = camFocuser_.get()) {
        f->focusOnOriginPos(CAM_DUR, nullptr);
    }
    enableButtons(false);
}

// The index is ignored because the code is read from all the buttons together: with 7, 1, 8, 6
// shown the lock opens, while 7, 1, 8, 5 returns here and leaves the buttons working.
void ItemLast_PowerPlant::codeBtnClicked(int) {
    // The lock opens once: later clicks never start the talk again.
    if (!lock_.tryOpen(ItemSafeNumBtn::shownDigits(safeBtns))) {
        return;
    }
    enableButtons(false);
    setShown(compOpener, false);
    setShown(compCloser, false);
    setShown(compCloserBlock, false);
    if (plat::SkeletonAnimation* sk = man.get()) {
        if (auto* col = sk->gameObject().getComponent<plat::Collider2D>()) {
            // With his collider off, the man takes no touches through it during the talk.
            col->setEnabled(false);
        }
    }
    plat::Handle<ItemLast_PowerPlant> self(this);
    const auto talk = [self] {
        if (self) {
            self->showDialogBetweenSheriffAndSimon();
        }
    };
    // The talk waits for the camera to be back at its origin; without a focuser it starts at once,
    // so the ending is still reached.
    if (CamFocuser* f = camFocuser_.get()) {
        f->focusOnOriginPos(CAM_DUR, talk);
    } else {
        talk();
    }
}

void ItemLast_PowerPlant::showDialogBetweenSheriffAndSimon() {
    Location* loc = location();
    const LocationSpecificText* texts = locSpecTexts;
    plat::Handle<ItemLast_PowerPlant> self(this);
    const auto done = [self] {
        if (self) {
            self->lastActionCompletedCallback.invoke(true);
        }
    };
    // Without a location or its texts there is nothing to say, so completion is reported straight
    // away instead of never.
    if (!loc || !texts) {
        done();
        return;
    }
    startRoutine(loc->MakeConversation(
        simonNarrative.get(), true, done,
        {texts->sheriffSaysToSimon_1, texts->simonSays_1, texts->sheriffSaysToSimon_2, texts->simonSays_2}));
}

} // namespace game

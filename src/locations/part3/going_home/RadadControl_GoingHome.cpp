/*
 * Drives Radad's part of the scene with routines and callbacks. SetUp connects the diamond and the
 * location; EnableClue waits for _canSpeak, then plays the arrival, the talk and the handing over
 * of the diamond in that order. Picking up the diamond or letting it return switches his idle
 * clip, and placing it passes control to the clue component. A separate entry point plays the
 * later conversation and reports its end through a callback.
 */
#include "locations/part3/going_home/RadadControl_GoingHome.h"

#include "core/texts/LocationSpecificText.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part3/going_home/ClueControl_GoingHome.h"
#include "locations/part3/going_home/LocGoingHome.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "ui/narrative/NarrativeCloud.h"

#include <memory>

namespace game {

void RadadControl_GoingHome::onStarted() {
    startRoutine(SetUp());
}

plat::Routine RadadControl_GoingHome::SetUp() {
    plat::Handle<RadadControl_GoingHome> self(this);
    if (ItemDefDrag_2* diamond = _dimond.get()) {
        diamond->onTouchedDown.add([self] {
            if (self) {
                self->OnDimondMouseDown();
            }
        });
        diamond->onMovedBackAfterOutsidePlaced.add([self] {
            if (self) {
                self->OnDimondMouseUp();
            }
        });
        diamond->actionFinishedCallback.add([self] {
            // This starts the clue component's EnableClue, not the routine of the same name in
            // this class.
            if (ClueControl_GoingHome* clue = self ? self->_clueControl.get() : nullptr) {
                clue->EnableClue();
            }
        });
    }
    if (LocGoingHome* loc = _location.get()) {
        loc->locStartedCallback.add([self] {
            if (self) {
                // The flag stays set, so EnableClue passes its wait whether it is started before
                // or after the location.
                self->_canSpeak = true;
            }
        });
    }
    co_await plat::WaitForSeconds{START_WAIT};
}

plat::Routine RadadControl_GoingHome::EnableClue() {
    plat::Handle<RadadControl_GoingHome> self(this);
    // The wait also ends when the component is gone; otherwise the condition could never come
    // true.
    co_await plat::WaitUntil{[self] { return !self || self->_canSpeak; }};
    plat::SkeletonAnimation* radad = _radad.get();
    if (!self || !radad) {
        co_return;
    }
    engine()
        .tweens()
        .moveLocal(radad->gameObject(), _radadTargetPos, ARRIVAL_TIME)
        .setEase(plat::Ease::Linear);
    // The flag is shared because the clip's callback and the routine both hold it, and either may
    // outlive the other.
    auto appeared = std::make_shared<bool>(false);
    // Registered before the clip starts so that its end is caught. The routine goes on when the
    // clip ends, not when the ARRIVAL_TIME move does.
    clips_.once(*radad, RadadAnimNames::square_appear, [appeared] { *appeared = true; });
    radad->setAnimation(0, RadadAnimNames::square_appear, false);
    co_await plat::WaitUntil{[appeared] { return *appeared; }};
    playClip(_radad, RadadAnimNames::square_idle, true);
    LocGoingHome* loc = _location.get();
    const LocationSpecificText* texts = loc ? loc->DialogTexts() : nullptr;
    // Missing texts only leave out the talk; the diamond still appears, so the scene can continue.
    if (texts) {
        co_await loc->MakeConversation(_narrativeCloud.get(), false,
                                       texts->SherifAndRadadConversationGoingHome);
    }
    setShown(_dimond, true);
    playClip(_radad, RadadAnimNames::going_home_idle_key2, true);
}

// The finished callback must run even when there is nothing to say, because the portal enables its
// click from it.
void RadadControl_GoingHome::StartConverstaionWithSherifAfterProtalOpening(std::function<void()> finished) {
    LocGoingHome* loc = _location.get();
    const LocationSpecificText* texts = loc ? loc->DialogTexts() : nullptr;
    if (!texts) {
        if (finished) {
            finished();
        }
        return;
    }
    startRoutine(loc->MakeConversation(_narrativeCloud.get(), true, std::move(finished),
                                       texts->SherifAndRadadConversationAfterOpeningPortalGoingHome));
}

void RadadControl_GoingHome::OnDimondMouseDown() {
    playClip(_radad, RadadAnimNames::square_idle, true); // the diamond is in the sheriff's hand
}

// Brings back the clip that EnableClue ended with, as the diamond is on offer again.
void RadadControl_GoingHome::OnDimondMouseUp() {
    playClip(_radad, RadadAnimNames::going_home_idle_key2, true);
}

} // namespace game

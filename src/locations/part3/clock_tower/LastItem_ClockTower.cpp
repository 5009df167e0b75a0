/*
 * Runs the ending as a chain: activate() opens the booth and waits for the ticket's click, the
 * talk is followed by the camera move, revealed() is its follow-up, and the take-off animation
 * leads to sayLastWord(), which reports completion. A missing balloon, text, camera target or
 * Waldo skips its own step and the chain goes on; a missing ticket control stops it before it
 * begins.
 */
#include "locations/part3/clock_tower/LastItem_ClockTower.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/run/Location.h"
#include "core/texts/INarrativeCloud.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "locations/part3/clock_tower/ClockTowerBalloonControl.h"
#include "locations/part3/clock_tower/ClockTowerWaldoControl.h"
#include "locations/part3/clock_tower/TicketControl.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {

// Null when the game manager, its camera or the focuser component is missing; the caller then goes
// straight to the reveal.
CamFocuser* mainCamFocuser() {
    GameManager* gm = GameManager::shared();
    plat::Camera* cam = gm ? gm->mainCamera.get() : nullptr;
    return cam ? cam->gameObject().getComponent<CamFocuser>() : nullptr;
}

} // namespace

void LastItem_ClockTower::activate() {
    plat::Log::line("LB__ ClockTower last item activated");
    TicketControl* ticket = _ticketControl.get();
    if (!ticket) {
        return;
    }
    ticket->PlayOpenAnimation();
    plat::Handle<LastItem_ClockTower> self(this);
    ticket->OnTicketClicked.add([self] {
        // The flag keeps a repeated click from starting a second conversation.
        if (LastItem_ClockTower* goal = self.get(); goal && !goal->_dialogueStarted) {
            goal->_dialogueStarted = true;
            goal->startRoutine(goal->StartWaldoToSherifDialogue());
        }
    });
}

plat::Routine LastItem_ClockTower::StartWaldoToSherifDialogue() {
    if (ClockTowerBalloonControl* balloon = _ballon.get()) {
        balloon->StopSound();
    }
    if (Location* loc = location(); loc && locSpecTexts) {
        co_await loc->MakeConversation(_narrativeCloud.get(), false,
                                       locSpecTexts->sheriffAndWaldoConversation);
    }
    plat::Handle<LastItem_ClockTower> self(this);
    auto next = [self] {
        if (self) {
            self->revealed();
        }
    };
    CamFocuser* focuser = mainCamFocuser();
    const CamFocusData* target = _cameraTarget.get();
    if (focuser && target) {
        const glm::vec3 p = target->transform().localPosition();
        // Only x and y are taken from the target; z is passed as 0.
        focuser->focusOnPosition(glm::vec3(p.x, p.y, 0.0f), target->camOrthoSize, target->focusAnimDuration,
                                 next);
    } else {
        next();
    }
}

void LastItem_ClockTower::revealed() {
    if (INarrativeCloud* cloud = _narrativeCloud.get()) {
        // The handle holds the cloud by its interface, so the cast is needed to reach its
        // transform; a cloud that is not a component keeps its place and size.
        if (auto* c = dynamic_cast<plat::Component*>(cloud)) {
            c->transform().setLocalPosition(lastLineCloudPos);
            c->transform().setLocalScale(lastLineCloudScale);
        }
    }
    plat::Handle<LastItem_ClockTower> self(this);
    auto lastWord = [self] {
        if (LastItem_ClockTower* goal = self.get()) {
            goal->startRoutine(goal->sayLastWord());
        }
    };
    if (ClockTowerWaldoControl* waldo = _waldo.get()) {
        waldo->PlayHeadCoverTakeOffAnimation(lastWord);
    } else {
        lastWord();
    }
}

plat::Routine LastItem_ClockTower::sayLastWord() {
    if (INarrativeCloud* cloud = _narrativeCloud.get(); cloud && locSpecTexts) {
        co_await cloud->ShowWaitForClose(LocalExtension::ConvertToNarrative(locSpecTexts->waldoToSherifLast));
    }
    // Reached whether or not the line was shown. The flag is set before the callback, so a call
    // made from inside it cannot report completion twice.
    if (!_completed) {
        _completed = true;
        lastActionCompletedCallback.invoke(true);
    }
}

} // namespace game

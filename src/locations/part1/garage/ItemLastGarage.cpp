/*
 * Runs the closing scene of the garage as one coroutine. Initialize puts the switch in its waiting
 * state: red light on, collider off, Billy hidden. activate turns the light green, enables the
 * collider and starts startBlinking, which loops on isShine until switcherClicked clears that
 * flag. The same routine then goes on through the gates, the dialogue and the arrest, and reports
 * completion at its end.
 */
#include "locations/part1/garage/ItemLastGarage.h"

#include "core/texts/ICharacterNarrative.h"
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "locations/kit/LocationSetSound.h"
#include "locations/part1/garage/GarageGates.h"
#include "locations/part1/garage/GarageSounds.h"
#include "platform/scene/GameObject.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {
constexpr float kBlink = 0.2f;
constexpr float kScare = 0.8f;

void show(const plat::Handle<plat::GameObject>& go, bool on) {
    if (plat::GameObject* g = go.get()) {
        g->setActive(on);
    }
}
} // namespace

void ItemLastGarage::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    if (plat::Collider2D* c = switchCollider.get()) {
        c->setEnabled(false);
    }
    show(lightRed, true);
    show(lightGreen, false);
    show(shine, false);
    if (plat::SkeletonAnimation* billy = oldManAnim.get()) {
        billy->gameObject().setActive(false);
    }
}

void ItemLastGarage::activate() {
    show(lightRed, false);
    show(lightGreen, true);
    show(shine, true);
    if (plat::Collider2D* c = switchCollider.get()) {
        c->setEnabled(true);
    }
    startRoutine(startBlinking());
}

void ItemLastGarage::switcherClicked() {
    isShine = false;
    if (plat::Collider2D* c = switchCollider.get()) {
        c->setEnabled(false);
    }
}

plat::Routine ItemLastGarage::startBlinking() {
    isShine = true;
    while (true) {
        show(shine, false);
        // The flag is tested just after the shine is hidden, so the loop ends with the shine off.
        // One blink lasts 0.2 + 0.2 = 0.4 s, so a tap may take up to about that long to start the
        // scene.
        if (!isShine) {
            break;
        }
        co_await plat::WaitForSeconds{kBlink};
        show(shine, true);
        co_await plat::WaitForSeconds{kBlink};
    }

    playLocationSetSound(location(), nullptr, &GarageSounds::garageDoor);
    if (GarageGates* g = gates.get()) {
        g->closeGates();
    }
    // Leaves the gates OPEN_DUR to close before they are told to open. Billy is activated after
    // that second call, so he stays hidden while they close.
    co_await plat::WaitForSeconds{GarageGates::OPEN_DUR};
    if (GarageGates* g = gates.get()) {
        g->openGates();
    }
    if (plat::SkeletonAnimation* billy = oldManAnim.get()) {
        billy->gameObject().setActive(true);
        billy->setAnimation(0, "idle", true);
    }
    co_await plat::WaitForSeconds{GarageGates::OPEN_DUR};

    playLocationSetSound(location(), nullptr, &GarageSounds::garageClueStart);
    // Each spoken line is awaited until it is closed, so the lines can't overlap. A missing cloud,
    // controller or text skips its line, and the scene still reaches the completion callback.
    if (NarrativeCloud* cloud = narrative.get(); cloud && locSpecTexts) {
        co_await cloud->ShowWaitForClose(LocalExtension::ConvertToNarrative(locSpecTexts->billyToSheriff_1));
    }
    if (ICharacterNarrative* speech = ICharacterNarrative::Controller(); speech && locSpecTexts) {
        co_await speech->ShowDialogWaitForClose(
            LocalExtension::ConvertToNarrative(locSpecTexts->sheriffToBilly_2), false, nullptr);
    }
    if (plat::SkeletonAnimation* billy = oldManAnim.get()) {
        billy->setAnimation(0, "scare", false);
    }
    co_await plat::WaitForSeconds{kScare};
    if (plat::SkeletonAnimation* billy = oldManAnim.get()) {
        billy->setAnimation(0, "give up", false);
    }
    if (NarrativeCloud* cloud = narrative.get(); cloud && locSpecTexts) {
        co_await cloud->ShowWaitForClose(LocalExtension::ConvertToNarrative(locSpecTexts->billyToSheriff_2));
    }
    playLocationSetSound(location(), nullptr, &GarageSounds::garageBillyArrest);
    lastActionCompletedCallback.invoke(true);
}

} // namespace game

/*
 * Ends open speech by tapping it again and again, pausing between taps, until it reports closed or
 * the tap limit is reached. Windows are pressed at the centre of their cloud's screen rect, clouds
 * at the centre of their collider's bounds. The closing calls return whether the speech is gone,
 * so callers must check the result.
 */
#include "support/SpeechDriver.h"

#include "platform/input/PointerInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrativeController.h"
#include "ui/narrative/NarrativeCloud.h"

#include <gtest/gtest.h>

namespace test {

glm::vec2 SpeechDriver::cloudPoint(const game::CharacterNarrative& window) const {
    plat::Image* cloud = window.currentCloud();
    if (!cloud) {
        ADD_FAILURE() << "the speech window shows no cloud";
        return glm::vec2(0.0f);
    }
    return cloud->rectTransform().screenRect().center();
}

void SpeechDriver::tapWindow(const game::CharacterNarrative& window) {
    const glm::vec2 p = cloudPoint(window);
    // Press and release each get their own frame, so the interface handles them one after the
    // other.
    pointer_.input().pointerPressed(p);
    harness_->step();
    pointer_.input().pointerReleased(p);
    harness_->step();
}

bool SpeechDriver::closeWindow(game::CharacterNarrative& window) {
    // A window already closed gets no tap and yields true; one that never closes costs 200 pauses
    // of 0.05 s, about 10 s of run time, besides the tap frames.
    for (int i = 0; i < kMaxTaps && window.isOpened(); ++i) {
        tapWindow(window);
        if (window.isOpened()) {
            harness_->runFor(kPauseBetweenTaps);
        }
    }
    return !window.isOpened();
}

bool SpeechDriver::closeSpeech() {
    game::CharacterNarrativeController* speech = game::CharacterNarrativeController::Instance();
    if (!speech) {
        ADD_FAILURE() << "no speech window controller";
        return false;
    }
    // The voiced window goes first and does not return, so a plain window open as well is still
    // tapped shut below.
    if (game::CharacterNarrative_Scrollable* voiced = speech->voicedWindow(); voiced && voiced->isOpened()) {
        voiced->OnNarrativeCloseButtonClicked();
    }
    if (game::CharacterNarrative* window = speech->plainWindow(); window && window->isOpened()) {
        return closeWindow(*window);
    }
    return !speech->isOpened();
}

void SpeechDriver::tapCloud(const game::NarrativeCloud& cloud) {
    auto* collider = cloud.gameObject().getComponent<plat::Collider2D>();
    if (!collider) {
        ADD_FAILURE() << "the speech cloud has no touch area";
        return;
    }
    pointer_.tap(glm::vec2(collider->bounds().center));
}

bool SpeechDriver::closeCloud(game::NarrativeCloud& cloud) {
    // The last line of a location's goal may end the location, and the cloud with it.
    plat::Handle<game::NarrativeCloud> c(&cloud);
    for (int i = 0; i < kMaxTaps && c && c->isOpened(); ++i) {
        tapCloud(*c);
        // The tap may have destroyed the cloud, so the handle is tested again before use; an
        // emptied handle counts as closed.
        if (c && c->isOpened()) {
            harness_->runFor(kPauseBetweenTaps);
        }
    }
    return !c || !c->isOpened();
}

} // namespace test

/*
 * Shows a plain panel in place of an ad. Each frame it compares what AdsService says is showing
 * with its own shown_ flag, and opens, closes or counts down to match. The close button appears
 * when secondsLeft_ reaches zero, and pressing it hides the panel and tells the service.
 */
#include "ui/dialogs/AdStandInScreen.h"

#include "platform/scene/Engine.h"
#include "platform/sdk/AdsService.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/menus/CaptionButton.h"
#include "ui/menus/OverlayCanvas.h"
#include "ui/menus/PlainLabel.h"

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr plat::Color kBackColor{0.1f, 0.12f, 0.2f, 1.0f};

} // namespace

AdStandInScreen& AdStandInScreen::build(plat::Engine& e) {
    // A press on the ad never reaches the game below.
    plat::GameObject& panelGo =
        OverlayCanvas::build(e, "AdStandInScreen", "AdPanel", kSortingOrder, kBackColor);
    // The component sits on the panel's parent: the panel is switched off between ads, and onFrame
    // has to go on running to notice the next one.
    auto& screen = panelGo.transform().parent()->gameObject().addComponent<AdStandInScreen>();
    screen.panel = &panelGo;
    screen.title = &PlainLabel::build(e, panelGo, "AdTitle", "", {1400.0f, 140.0f}, {0.0f, 160.0f}, 72.0f);
    screen.countdown =
        &PlainLabel::build(e, panelGo, "AdCountdown", "", {800.0f, 100.0f}, {0.0f, 0.0f}, 56.0f);
    plat::Button& close = CaptionButton::build(e, panelGo, "AdCloseButton", "Close", {260.0f, 110.0f});
    plat::RectTransform::of(close.gameObject()).setAnchoredPosition({0.0f, -200.0f});
    plat::Handle<AdStandInScreen> self(&screen);
    close.onClick.add([self] {
        if (self) {
            self->close();
        }
    });
    screen.closeButton = &close;
    panelGo.setActive(false);
    return screen;
}

void AdStandInScreen::onFrame() {
    auto* ads = engine().findSystem<plat::AdsService>();
    // A missing ads service counts as no ad.
    const std::optional<plat::AdsService::Kind> showing = ads ? ads->showing() : std::nullopt;
    if (!shown_) {
        if (showing) {
            open(*showing == plat::AdsService::Kind::Rewarded);
        }
        return;
    }
    if (!showing) {
        // Closed elsewhere (a test, or the stand-in itself).
        shown_ = false;
        if (panel) {
            panel->setActive(false);
        }
        return;
    }
    if (secondsLeft_ > 0.0f) {
        // Real time: an ad runs while the game's clock may be stopped.
        secondsLeft_ = std::max(0.0f, secondsLeft_ - engine().time().unscaledDeltaTime());
        showCountdown();
    }
}

// Each opening starts the countdown afresh, which also hides the close button left from the ad
// before.
void AdStandInScreen::open(bool rewarded) {
    shown_ = true;
    secondsLeft_ = kShowSeconds;
    if (title) {
        title->setText(std::string("Ad stand-in: ") + (rewarded ? "rewarded ad" : "interstitial ad"));
    }
    if (panel) {
        panel->setActive(true);
    }
    showCountdown();
}

void AdStandInScreen::showCountdown() {
    const bool done = secondsLeft_ <= 0.0f;
    if (countdown) {
        // Rounded up, so 2.3 s left reads 3 and 0.2 s reads 1; zero gets the closing words
        // instead.
        countdown->setText(done ? "The ad is over"
                                : "Closes in " + std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
    }
    if (closeButton) {
        closeButton->gameObject().setActive(done);
    }
}

void AdStandInScreen::close() {
    // Holds the rule of the hidden button here too: no closing before the time is up.
    if (secondsLeft_ > 0.0f) {
        return;
    }
    shown_ = false;
    if (panel) {
        panel->setActive(false);
    }
    // Without this the service would still report the ad, and the next onFrame would open the
    // panel again.
    if (auto* ads = engine().findSystem<plat::AdsService>()) {
        ads->closeShowing();
    }
}

} // namespace game

/*
 * Turns presses on the puzzle strip into spending, rewarded ads and calls to the puzzle's
 * handlers. Each press first looks at the counts in ResourceManager: with something left it is
 * spent and the handler runs, otherwise an ad is played or the skip offer slides up. An ad only
 * adds to the count, so the player presses again to use what was earned. The strip listens for
 * loaded ads only while enabled and refreshes its signs and buttons when one arrives.
 */
#include "interaction/puzzles/MiniGameUI.h"

#include "core/progress/ResourceManager.h"
#include "interaction/items/ClickCatcher.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextMesh.h"
#include "services/AnalyticsHelper.h"
#include "services/RewardedOffer.h"

namespace game {

namespace {

// Runs during static initialisation and gives the button operations their names. The builder binds
// buttons by these same strings, so a renamed operation has to change in both places.
const bool registered = [] {
    auto& ops = plat::OperationRegistry::instance();
    ops.add<MiniGameUI>("hintClicked", &MiniGameUI::hintClicked);
    ops.add<MiniGameUI>("skipClicked", &MiniGameUI::skipClicked);
    ops.add<MiniGameUI>("restartClicked", &MiniGameUI::restartClicked);
    ops.add<MiniGameUI>("RewardedForSkipClicked", &MiniGameUI::RewardedForSkipClicked);
    return true;
}();

void setShown(plat::Component* c, bool shown) {
    if (c) {
        c->gameObject().setActive(shown);
    }
}

} // namespace

void MiniGameUI::hintClicked() {
    // A puzzle that shows no hint is never paid for one, nor offered an ad for one.
    if (onHintClicked.empty()) {
        return;
    }
    ResourceManager& rm = ResourceManager::shared();
    // A hint still on screen is passed to the puzzle again without spending another one.
    if (IsHintUsed.invoke(false)) {
        onHintClicked.invoke();
        return;
    }
    if (rm.HasEnoughHints()) {
        rm.UseHintForMiniGame();
        onHintClicked.invoke();
        UpdateHintState();
        AnalyticsHelper::logMiniGameUIAction(miniGameName, "HintUsed");
    } else {
        UpdateRewardedReadyState();
        if (RewardedOffer::isRewardedVideoReady()) {
            // The ad can outlast the strip, so the callback holds a handle instead of this. The
            // hint is added in either case; only the display and the analytics need a living
            // strip.
            plat::Handle<MiniGameUI> self(this);
            RewardedOffer::showRewardedVideo([self] {
                ResourceManager::shared().AddHint(1);
                if (MiniGameUI* ui = self.get()) {
                    ui->UpdateHintState();
                    AnalyticsHelper::logMiniGameUIAction(ui->miniGameName, "HintRewardedUsed");
                }
            });
        }
    }
    UpdateRewardedReadyState();
}

void MiniGameUI::skipClicked() {
    // With the offer already up, a second press on skip closes it at once. Its slide is killed
    // first so that no tween goes on moving a hidden panel.
    plat::GameObject* panel = skipOfferPanel.get();
    if (panel && panel->activeSelf()) {
        engine().tweens().killTweensOf(*panel);
        panel->setActive(false);
        return;
    }
    ResourceManager& rm = ResourceManager::shared();
    if (rm.SkipsCount() != 0) {
        onSkipClicked.invoke();
        onSkipClickedEvent.invoke();
        rm.UseSkip();
        UpdateSkipState();
        AnalyticsHelper::logMiniGameUIAction(miniGameName, "SkipUsed");
    } else {
        ShowSkipOfferPanel();
    }
    UpdateRewardedReadyState();
}

void MiniGameUI::restartClicked() {
    onRestartClicked.invoke();
    AnalyticsHelper::logMiniGameUIAction(miniGameName, "RestartUsed");
}

void MiniGameUI::RewardedForSkipClicked() {
    // Readiness is asked again at the press, since the button's state dates from the last
    // UpdateSkipState.
    if (!RewardedOffer::isRewardedVideoReady()) {
        return;
    }
    plat::Handle<MiniGameUI> self(this);
    RewardedOffer::showRewardedVideo([self] {
        ResourceManager::shared().AddSkip(1);
        if (MiniGameUI* ui = self.get()) {
            ui->HideSkipOfferPanel();
            AnalyticsHelper::LogGetSkipFromMarketPanel(ui->locationName, ui->miniGameName, "rewarded");
        }
    });
}

// The ad sign and the price take turns: with 0 hints the sign shows and the text is hidden, with 3
// hints the text shows "1", the cost of a hint and not the number left.
void MiniGameUI::UpdateHintState() {
    const bool none = ResourceManager::shared().HintsCount() == 0;
    setShown(adSignHint.get(), none);
    if (plat::TextMesh* t = hintCountTxt.get()) {
        t->gameObject().setActive(!none);
        t->setText("1");
    }
}

void MiniGameUI::UpdateSkipState() {
    if (plat::TextMesh* t = valueRewarded.get()) {
        t->setText("x1");
    }
    if (ClickCatcher* b = rewardedBtn.get()) {
        b->enableInteraction(RewardedOffer::isRewardedVideoReady());
    }
}

// Dims both ad signs to 0.6 alpha while no ad is ready. It changes colour only, so a hidden sign
// stays hidden.
void MiniGameUI::UpdateRewardedReadyState() {
    const plat::Color c = plat::Color::white().withAlpha(RewardedOffer::isRewardedVideoReady() ? 1.0f : 0.6f);
    for (plat::SpriteRenderer* sign : {adSignHint.get(), adSignSkip.get()}) {
        if (sign) {
            sign->setColor(c);
        }
    }
}

void MiniGameUI::OnRewardedAdLoaded() {
    UpdateHintState();
    UpdateSkipState();
}

// Stays true while the offer slides down, because the panel is switched off only when that tween
// completes.
bool MiniGameUI::IsOpenForBack() const {
    const plat::GameObject* panel = skipOfferPanel.get();
    return isActiveAndEnabled() && panel && panel->activeInHierarchy();
}

void MiniGameUI::ShowSkipOfferPanel() {
    plat::GameObject* panel = skipOfferPanel.get();
    if (!panel) {
        return;
    }
    panel->setActive(true);
    auto& tweens = engine().tweens();
    // An earlier slide is stopped before the start height is set, so that two tweens do not
    // compete for the same y. With the builder's markers the panel then rises from 0 to 1.5, and
    // OutBack carries it a little past before it settles.
    tweens.killTweensOf(*panel);
    glm::vec3 p = panel->transform().localPosition();
    if (plat::GameObject* bottom = bottomSkipPanelPos.get()) {
        p.y = bottom->transform().localPosition().y;
    }
    panel->transform().setLocalPosition(p);
    const plat::GameObject* top = topSkipPanelPos.get();
    tweens.moveLocalY(*panel, top ? top->transform().localPosition().y : p.y, SHOW_OFFER_DUR)
        .setEase(plat::Ease::OutBack, 1.3f);
}

void MiniGameUI::HideSkipOfferPanel() {
    plat::GameObject* panel = skipOfferPanel.get();
    if (!panel) {
        return;
    }
    const plat::GameObject* bottom = bottomSkipPanelPos.get();
    // Without a bottom marker the target is the panel's present height: it stands still for
    // HIDE_OFFER_DUR and is then switched off.
    const float y = bottom ? bottom->transform().localPosition().y : panel->transform().localPosition().y;
    plat::Handle<plat::GameObject> h(panel);
    auto& tweens = engine().tweens();
    tweens.killTweensOf(*panel);
    tweens.moveLocalY(*panel, y, HIDE_OFFER_DUR).onComplete([h] {
        if (plat::GameObject* g = h.get()) {
            g->setActive(false);
        }
    });
}

void MiniGameUI::onStarted() {
    (void)registered;
    UpdateHintState();
    setShown(adSignSkip.get(), false);
}

// The counts and ad readiness may have changed while the strip was disabled and unsubscribed, so
// everything is read anew. The offer always starts closed.
void MiniGameUI::onEnabled() {
    UpdateHintState();
    UpdateSkipState();
    UpdateRewardedReadyState();
    if (plat::GameObject* panel = skipOfferPanel.get()) {
        panel->setActive(false);
    }
    plat::Handle<MiniGameUI> self(this);
    adLoaded_.set(RewardedOffer::adsManager(), &AdsManager::OnRewardedLoaded, [self] {
        if (MiniGameUI* ui = self.get()) {
            ui->OnRewardedAdLoaded();
        }
    });
}

// Ends the subscription made in onEnabled, so a loaded ad does not update a disabled strip.
void MiniGameUI::onDisabled() {
    adLoaded_.reset();
}

void MiniGameUI::onDestroyed() {
    adLoaded_.reset();
}

} // namespace game

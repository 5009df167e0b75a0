/*
 * Turns button presses into the sheriff's moves, and the fight's events into what the player sees.
 * A press first asks the shared BattleRules; only when they accept it do the refill bar and the
 * move start. Init has to come first, as without rules a press is dropped. Restart and skip are
 * passed on as actions for their listeners to carry out.
 */
#include "locations/part3/battle/BattleUI.h"

#include "core/texts/LocalExtension.h"
#include "interaction/anim/Fade.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part3/battle/BattleRules.h"
#include "locations/part3/battle/HitButtonForBattle.h"
#include "locations/part3/battle/PlayerSheriff.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextMesh.h"

namespace game {

void BattleUI::Init(const BattleData& data, std::shared_ptr<BattleRules> rules) {
    _data = data;
    _rules = std::move(rules);
    if (plat::SpriteRenderer* red = sheriffRedScreen.get()) {
        red->gameObject().setActive(false);
    }
    isFirstTimeLose = true;
    // Data, rules and the first-loss flag are renewed by each Init, but the subscriptions are made
    // once. Added again, they would make one skip click invoke OnSkipGameClicked twice.
    if (_isInit) {
        return;
    }
    _isInit = true;
    // The handlers hold a handle, not a bare pointer, so an event that arrives after this
    // component is gone does nothing.
    plat::Handle<BattleUI> self(this);
    if (PlayerSheriff* s = sheriff.get()) {
        s->OnGetPunch.add([self](bool blocked) {
            if (self) {
                self->OnSheriffGetsPunch(blocked);
            }
        });
    }
    if (MiniGameUI* ui = miniGameUI.get()) {
        ui->onSkipClicked.add([self] {
            if (self) {
                self->SkipClicked();
            }
        });
    }
}

void BattleUI::OnPunchClicked() {
    BattleRules* r = _rules.get();
    // press does more than ask: a true answer has already started the refill in the rules. With a
    // load time of 2.5 s, a punch accepted at 10 s makes the next one possible at 12.5 s.
    if (!r || !r->press(BattleRules::Button::Punch, engine().time().time())) {
        return;
    }
    if (HitButtonForBattle* b = punchButton.get()) {
        b->DisableInteractionAndStartProgress(_data.punchLoadTime);
    }
    if (PlayerSheriff* s = sheriff.get()) {
        s->MakePunch({});
    }
}

void BattleUI::OnBlockClicked() {
    BattleRules* r = _rules.get();
    // Block has its own refill, so a punch still loading does not hold it back.
    if (!r || !r->press(BattleRules::Button::Block, engine().time().time())) {
        return;
    }
    if (HitButtonForBattle* b = blockButton.get()) {
        b->DisableInteractionAndStartProgress(_data.blockLoadTime);
    }
    if (PlayerSheriff* s = sheriff.get()) {
        s->BlockBlow({});
    }
}

void BattleUI::RestartClicked() {
    OnRestartGameClicked.invoke();
    HideRestartScreen();
    showButtons(true);
}

void BattleUI::SkipClicked() {
    // Unlike a restart, a skip does not bring the buttons back.
    OnSkipGameClicked.invoke();
    HideRestartScreen();
}

void BattleUI::OnSheriffGetsPunch(bool isBlocked) {
    auto& tweens = engine().tweens();
    if (plat::GameObject* bg = locBg.get()) {
        tweens.killTweensOf(*bg, true); // a shake under way ends where it began
        tweens.shakePosition(*bg, SHAKE_TIME, {0.1f, 0.0f, 0.0f}, 8, 90.0f, true);
    }
    plat::SpriteRenderer* red = sheriffRedScreen.get();
    if (isBlocked || !red) {
        return;
    }
    // A second blow may land while the last flash still fades; the old fade must not pull against
    // the new one.
    tweens.killTweensOf(*red);
    red->gameObject().setActive(true);
    red->setColor(red->color().withAlpha(RED_ALPHA));
    plat::Handle<plat::SpriteRenderer> flash(red);
    fade(*red, 0.0f, RED_FADE).onComplete([flash] {
        if (flash) {
            flash->gameObject().setActive(false);
        }
    });
}

void BattleUI::SheriffLost() {
    if (plat::TextMesh* note = restartNote.get()) {
        note->setText(LocalExtension::value(restartText));
    }
    setShown(restartGameScreen, true);
    if (MiniGameUI* ui = miniGameUI.get()) {
        // Read before the flag is cleared below: true on the first loss, so the strip stays
        // hidden, and false from the second on.
        ui->gameObject().setActive(!isFirstTimeLose);
    }
    isFirstTimeLose = false;
    showButtons(false);
}

void BattleUI::showButtons(bool shown) {
    for (auto* h : {&punchButton, &blockButton}) {
        if (HitButtonForBattle* b = h->get()) {
            // Lock ends a running refill, which would otherwise finish behind the restart screen
            // and switch the button on again.
            if (!shown) {
                b->Lock();
            }
            b->gameObject().setActive(shown);
            if (shown) {
                // Undoes the Lock from hiding; a new bout begins with both buttons ready.
                b->enableInteraction(true);
            }
        }
    }
}

void BattleUI::LockButtons() {
    for (auto* h : {&punchButton, &blockButton}) {
        if (HitButtonForBattle* b = h->get()) {
            b->Lock();
        }
    }
}

void BattleUI::HideOverlay() {
    if (MiniGameUI* ui = miniGameUI.get()) {
        ui->gameObject().setActive(false);
    }
}

void BattleUI::HideRestartScreen() {
    setShown(restartGameScreen, false);
}

void BattleUI::HideUI(std::function<void()> done) {
    auto& tweens = engine().tweens();
    if (plat::GameObject* top = topPanel.get()) {
        tweens.moveLocalY(*top, top->transform().localPosition().y + HIDE_SHIFT, HIDE_TIME);
    }
    // The caller's callback waits for the bottom panel alone, and runs at once when there is none.
    plat::GameObject* bottom = bottomPanel.get();
    if (!bottom) {
        if (done) {
            done();
        }
        return;
    }
    tweens.moveLocalY(*bottom, bottom->transform().localPosition().y - HIDE_SHIFT, HIDE_TIME)
        .onComplete(std::move(done));
}

} // namespace game

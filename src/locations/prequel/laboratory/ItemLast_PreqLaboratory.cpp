/*
 * Runs the final goal as a chain in which one step's event starts the next: wires connected, lamps
 * blink, safe unlocked, crystal box lifted, swipe, tap. Initialize sets up both puzzles and hides
 * the later stages, activate wakes the box, and routines play the timed parts. Flags mark the
 * stages already passed, so a repeated event does not replay them.
 */
#include "locations/prequel/laboratory/ItemLast_PreqLaboratory.h"

#include "interaction/goals/ItemSafeBase.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/wires/WiresGame.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextMesh.h"

#include <string>

namespace game {

namespace {
void setActive(const plat::Handle<plat::GameObject>& o, bool active) {
    if (plat::GameObject* g = o.get()) {
        g->setActive(active);
    }
}
void clickable(const plat::Handle<ClickCatcher>& c, bool on) {
    if (ClickCatcher* catcher = c.get()) {
        catcher->enableInteraction(on);
    }
}
} // namespace

void ItemLast_PreqLaboratory::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    clickable(boxOnTable, false);
    if (WiresGame* wires = wireGame.get()) {
        wires->init({WIRES_ANSWER.begin(), WIRES_ANSWER.end()});
        wires->activate();
    }
    setActive(wireGameBg, false);
    if (plat::SkeletonAnimation* sparks = sparkAnim.get()) {
        sparks->gameObject().setActive(false);
    }
    if (ItemSafeBase* s = safe.get()) {
        s->setUp({SAFE_CODE.begin(), SAFE_CODE.end()}, SAFE_MAX_DIGIT);
    }
    setActive(safeGameBg, false);
    if (ClickCatcher* c = crystal.get()) {
        c->gameObject().setActive(false);
        c->enableInteraction(false);
    }
    setActive(crystalShine, false);
    setActive(crystalSwiper, false);
    setActive(tableDigitsParent, false);
    // Stops at the shorter list: with the code {1, 8, 4} the first three texts read 1, 8 and 4,
    // and a fourth would keep its own text. Their parent stays hidden until the safe opens.
    for (std::size_t i = 0; i < tableDigitTexts.size() && i < SAFE_CODE.size(); ++i) {
        if (plat::TextMesh* t = tableDigitTexts[i].get()) {
            t->setText(std::to_string(SAFE_CODE[i]));
        }
    }
    lampsOn(false);
    plat::Handle<ItemLast_PreqLaboratory> self(this);
    if (MiniGameUI* ui = wireMiniUI.get()) {
        ui->onSkipClicked.add([self] {
            if (self) {
                self->wireGameSkipped();
            }
        });
    }
    if (MiniGameUI* ui = safeMiniUI.get()) {
        ui->onSkipClicked.add([self] {
            if (self) {
                self->safeGameSkipped();
            }
        });
    }
}

void ItemLast_PreqLaboratory::lampsOn(bool on) {
    for (auto& lamp : lamps) {
        setActive(lamp, on);
    }
}

void ItemLast_PreqLaboratory::activate() {
    clickable(boxOnTable, true);
    if (plat::SkeletonAnimation* sparks = sparkAnim.get()) {
        sparks->gameObject().setActive(true);
        sparks->setAnimation(0, SPARKS, true);
    }
    clickable(colorHintPoster, false);
    if (plat::GameObject* box = crystalContainer.get()) {
        // An endless bob of 0.2 up and back, 0.14 s each way: from y 1.0 it swings between 1.0 and
        // 1.2 until liftCrystal kills it.
        engine()
            .tweens()
            .moveLocalY(*box, box->transform().localPosition().y + 0.2f, 0.14f)
            .setEase(plat::Ease::Linear)
            .setLoops(-1, plat::LoopType::Yoyo);
    }
}

void ItemLast_PreqLaboratory::boxOnTableClicked() {
    if (safeOpened_) {
        return;
    }
    setActive(isWireGameFinished ? safeGameBg : wireGameBg, true);
}

void ItemLast_PreqLaboratory::onWireGameFinished() {
    if (isWireGameFinished) {
        return;
    }
    // Set before the routine starts, because the routine ends in boxOnTableClicked, which picks
    // the safe view over the wires view by this flag.
    isWireGameFinished = true;
    if (plat::SkeletonAnimation* sparks = sparkAnim.get()) {
        sparks->gameObject().setActive(false);
    }
    if (ClickCatcher* box = boxOnTable.get()) {
        if (plat::SpriteRenderer* sr = box->gameObject().getComponent<plat::SpriteRenderer>()) {
            sr->setSprite(boxOnTableWiresConnected);
        }
    }
    startRoutine(blinkAndOpenSafe());
}

// The lamps flash, go dark and stay lit, and after 0.8 s in all (0.3 + 0.1 + 0.1 + 0.3) the safe
// view replaces the wires.
plat::Routine ItemLast_PreqLaboratory::blinkAndOpenSafe() {
    co_await plat::WaitForSeconds{0.3f};
    lampsOn(true);
    co_await plat::WaitForSeconds{0.1f};
    lampsOn(false);
    co_await plat::WaitForSeconds{0.1f};
    lampsOn(true);
    co_await plat::WaitForSeconds{0.3f};
    setActive(wireGameBg, false);
    boxOnTableClicked();
}

void ItemLast_PreqLaboratory::wireGameSkipped() {
    clickable(wireCloser, false);
    if (WiresGame* wires = wireGame.get()) {
        wires->skip();
    }
}

void ItemLast_PreqLaboratory::safeGameSkipped() {
    clickable(safeCloser, false);
    // Keeps a second skip from starting another enterCode beside the first, as both would press
    // the same buttons and could push a digit past its target.
    if (!codeEntering_ && !safeOpened_) {
        codeEntering_ = true;
        startRoutine(enterCode());
    }
}

plat::Routine ItemLast_PreqLaboratory::enterCode() {
    if (ItemSafeBase* s = safe.get()) {
        s->enableButtonsInteraction(false);
    }
    for (std::size_t i = 0; i < SAFE_CODE.size(); ++i) {
        while (true) {
            // Looked up again after each wait, since the safe or a button may be gone by then. A
            // missing button ends the loop for its digit only, and the next one is tried.
            ItemSafeBase* s = safe.get();
            ItemSafeNumBtn* btn = s && i < s->btns.size() ? s->btns[i].get() : nullptr;
            if (!btn || btn->CurrentNumber() == SAFE_CODE[i]) {
                break;
            }
            btn->clicked();
            co_await plat::WaitForSeconds{SKIP_STEP_SECONDS};
        }
    }
}

void ItemLast_PreqLaboratory::onSafeUnlocked() {
    if (safeOpened_) {
        return;
    }
    // From here on boxOnTableClicked opens no view and a skip starts no code entry.
    safeOpened_ = true;
    if (ItemSafeBase* s = safe.get()) {
        s->enableButtonsInteraction(false);
    }
    startRoutine(liftCrystal());
}

plat::Routine ItemLast_PreqLaboratory::liftCrystal() {
    co_await plat::WaitForSeconds{0.5f};
    setActive(safeGameBg, false);
    clickable(boxOnTable, false);
    setActive(tableDigitsParent, true);
    plat::GameObject* box = crystalContainer.get();
    // The bob from activate never ends by itself and drives the same local y, so it has to stop
    // before the lift.
    if (box) {
        engine().tweens().killTweensOf(*box);
    }
    if (ClickCatcher* c = crystal.get()) {
        c->gameObject().setActive(true);
    }
    if (box) {
        co_await engine()
            .tweens()
            .moveLocalY(*box, containerTopPos, 1.2f)
            .setDelay(0.5f)
            .setEase(plat::Ease::OutSine);
    }
    // Comes after the awaited lift, so the crystal cannot be swiped while its container is still
    // rising.
    setActive(crystalSwiper, true);
}

void ItemLast_PreqLaboratory::onCrystalSwiped() {
    ClickCatcher* c = crystal.get();
    if (!c) {
        return;
    }
    // Hidden first, so a second swipe cannot start the rise again.
    setActive(crystalSwiper, false);
    plat::Handle<ItemLast_PreqLaboratory> self(this);
    engine()
        .tweens()
        .moveLocalY(c->gameObject(), crystalTopPos, 1.2f)
        .setEase(plat::Ease::OutBack, 2.0f)
        .onComplete([self] {
            ItemLast_PreqLaboratory* goal = self.get();
            ClickCatcher* cr = goal ? goal->crystal.get() : nullptr;
            if (!cr) {
                return;
            }
            // Taps count only from the end of the rise. The crystal then hovers between
            // crystalTopPos and 0.5 above it until crystalClicked kills the tween.
            cr->enableInteraction(true);
            setActive(goal->crystalShine, true);
            goal->engine()
                .tweens()
                .moveLocalY(cr->gameObject(), goal->crystalTopPos + 0.5f, 0.7f)
                .setEase(plat::Ease::OutSine)
                .setLoops(-1, plat::LoopType::Yoyo);
        });
}

void ItemLast_PreqLaboratory::crystalClicked() {
    if (ended_) {
        return;
    }
    // Set before the callback, so the goal reports its completion once even if the crystal is
    // tapped again.
    ended_ = true;
    if (ClickCatcher* c = crystal.get()) {
        engine().tweens().killTweensOf(c->gameObject());
        c->enableInteraction(false);
    }
    lastActionCompletedCallback.invoke(true);
}

} // namespace game

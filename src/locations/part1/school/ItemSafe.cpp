/*
 * Zooms a digit panel in and out of a small picture and opens the door when the wheels match the
 * code. setPassword must run before the buttons have any effect here, since it builds the rules
 * and connects their clicks. Each zoom goes through minimize, where isAnimating prevents overlap.
 * A correct code fires safeUnlocked first and leaves the rest to the openSafe routine.
 */
#include "locations/part1/school/ItemSafe.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "services/AnalyticsHelper.h"

namespace game {

namespace {
// Counted from the start of the closing zoom: 0.6 s of MINIMIZE_DUR, then 0.3 s before the door
// opens.
constexpr float kOpenDelay = 0.9f;
// The picture fades in from 0.3 s to 0.6 s, ending as the panel stops shrinking.
constexpr float kShowDelay = 0.3f;
constexpr float kShowDuration = 0.3f;
constexpr float kHideDuration = 0.18f;

void setActive(const plat::Handle<plat::GameObject>& go, bool active) {
    if (plat::GameObject* g = go.get()) {
        g->setActive(active);
    }
}
} // namespace

void ItemSafe::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    // z stays out of the zoom, even when one factor filled all three axes.
    minScale.z = 1.0f;
    maxScale.z = 1.0f;
    minimize(true);
}

void ItemSafe::setPassword(std::vector<int> pass) {
    password = std::move(pass);
    // Reads the member, as pass has just been moved from.
    rules_.emplace(password, MAX_DIGIT);
    plat::Handle<ItemSafe> self(this);
    for (std::size_t i = 0; i < btns.size(); ++i) {
        ItemSafeNumBtn* btn = btns[i].get();
        if (!btn) {
            continue;
        }
        const int wheel = static_cast<int>(i);
        btn->Setup(wheel, rules_->startDigit(engine().random(), wheel), MAX_DIGIT);
        btn->clickedEvent.add([self](int index) {
            if (ItemSafe* s = self.get()) {
                s->numBtnClicked(index);
            }
        });
    }
}

void ItemSafe::minimize(bool minimized) {
    if (isAnimating) {
        return;
    }
    isAnimating = true;
    plat::GameObject* panel = safePanel.get();
    if (panel) {
        plat::TweenManager& tweens = engine().tweens();
        tweens.scale(*panel, minimized ? minScale : maxScale, MINIMIZE_DUR);
        plat::Handle<ItemSafe> self(this);
        // Clears the flag when the zoom ends; the handle covers a safe destroyed before that.
        tweens.moveLocal(*panel, minimized ? minPos : maxPos, MINIMIZE_DUR).onComplete([self] {
            if (ItemSafe* s = self.get()) {
                s->isAnimating = false;
            }
        });
    } else {
        // Without a panel no tween would clear the flag, and later clicks would be ignored.
        isAnimating = false;
    }
    setActive(darkBg, !minimized);
    setActive(outsideClick, !minimized);
    setActive(outsideClickBlocker, !minimized);
    setActive(safeClick, minimized);
    if (plat::SpriteRenderer* sr = selfSR.get()) {
        if (minimized) {
            fade(*sr, 1.0f, kShowDuration).setDelay(kShowDelay);
        } else {
            fade(*sr, 0.0f, kHideDuration);
        }
    }
}

void ItemSafe::enableButtons(bool enable) {
    for (auto& b : btns) {
        if (ItemSafeNumBtn* btn = b.get()) {
            btn->enableInteraction(enable);
        }
    }
}

void ItemSafe::safeClickedMinimized() {
    // minimize would refuse anyway; returning here also keeps the buttons and analytics unchanged.
    if (isAnimating) {
        return;
    }
    enableButtons(true);
    minimize(false);
    AnalyticsHelper::LogMathRiddleOpened();
}

void ItemSafe::outsideClicked() {
    if (isAnimating) {
        return;
    }
    enableButtons(false);
    minimize(true);
    AnalyticsHelper::LogMathRiddleClosed();
}

void ItemSafe::numBtnClicked(int) {
    std::vector<int> shown;
    for (auto& b : btns) {
        // A lost button counts as -1, which no digit equals, and keeps the others in place: 6, -1,
        // 7.
        shown.push_back(b ? b->CurrentNumber() : -1);
    }
    if (!rules_ || !rules_->tryOpen(shown)) {
        return;
    }
    safeUnlocked.invoke();
    startRoutine(openSafe());
    AnalyticsHelper::LogMathRiddleSolved();
}

plat::Routine ItemSafe::openSafe() {
    enableButtons(false);
    minimize(true);
    co_await plat::WaitForSeconds{kOpenDelay};
    if (plat::SpriteRenderer* opened = openedState.get()) {
        opened->gameObject().setActive(true);
    }
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(safeCloseAudioSource.get(), sm.SfxData().doorOpen, false, 0.0f);
    gameObject().setActive(false);
}

} // namespace game

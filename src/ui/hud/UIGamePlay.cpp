/*
 * Runs the gameplay bar: the findables' icons, the goal's card, the hint and skip counters and the
 * menu buttons. Init ties the bar to a location and subscribes to its icons, findables and hint
 * controller; resetUIItemsState lets go of that state. A touch arrives in itemClicked, which
 * updates selectedItem and passes the touch to HintsController; when a panel is closed there,
 * onPanelClosedEvent comes back to clear the selection. hintsController must therefore be set
 * before Init. Callbacks hold a handle to the bar and check it before use.
 */
#include "ui/hud/UIGamePlay.h"

#include "core/hub/GameManager.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/DialogsManager.h"
#include "ui/hints/HintsController.h"
#include "ui/hud/UIIconLastItem.h"
#include "ui/hud/UIItemIcon.h"
#include "ui/market/Market.h"

#include <string>

namespace game {

namespace {
constexpr const char* kClueCardPicture = "\U0001F50E"; // a magnifier, for a goal drawn without a picture
}

namespace {

// The bar's buttons call these by name.
const bool registered = [] {
    auto& ops = plat::OperationRegistry::instance();
    ops.add<UIGamePlay>("backClicked", &UIGamePlay::backClicked);
    ops.add<UIGamePlay>("openMarket", &UIGamePlay::openMarket);
    ops.add<UIGamePlay>("settingsClicked", &UIGamePlay::settingsClicked);
    ops.add<UIGamePlay, bool>("EnableUIButtons", &UIGamePlay::EnableUIButtons);
    return true;
}();

} // namespace

void UIGamePlay::onEnabled() {
    (void)registered;
    // Fills both counters at once, without waiting for the next change event.
    UpdateResourceCount(ResourceManager::shared().HintsCount());
}

void UIGamePlay::onDisabled() {
    // Put away with the location: left on, the goal's card would lie, a live touch target, under
    // the next location's cards.
    if (UIIconLastItem* goal = lastItem.get()) {
        goal->gameObject().setActive(false);
    }
}

void UIGamePlay::onStarted() {
    GameManager* gm = GameManager::shared();
    if (plat::Camera* cam = gm ? gm->UICamera.get() : nullptr) {
        // The orthographic size is half the view's height: 5 with an aspect of 0.5 gives a height
        // of 10 and a width of 5. The width later sets how far the icons fly out.
        const float height = 2.0f * cam->orthographicSize();
        uiCameraSize = {cam->aspect() * height, height};
    }
    // Subscribed once per counter: a counter made afresh (a new main scene) gets its own.
    if (auto old = counter_.lock()) {
        old->OnHintCountChanged.remove(hintToken_);
        old->OnSkipCountChanged.remove(skipToken_);
    }
    ResourceManager& counter = ResourceManager::shared();
    counter_ = ResourceManager::sharedWeak();
    plat::Handle<UIGamePlay> self(this);
    hintToken_ = counter.OnHintCountChanged.add([self] {
        if (UIGamePlay* b = self.get()) {
            b->OnHintCountChanged();
        }
    });
    skipToken_ = counter.OnSkipCountChanged.add([self] {
        if (UIGamePlay* b = self.get()) {
            b->SkipCountChanged();
        }
    });
}

// Counts the findables of the running game's location, and is 0 while there is no game or
// location.
int UIGamePlay::findablesCount() const {
    GameManager* gm = GameManager::shared();
    Game* run = gm ? gm->game() : nullptr;
    Location* loc = run ? run->location() : nullptr;
    return loc ? static_cast<int>(loc->findables.size()) : 0;
}

float UIGamePlay::scrollValueFor(int itemIndex) const {
    const int n = findablesCount();
    // A single icon has nowhere to scroll: it stays at the start.
    if (n <= 1) {
        return 0.0f;
    }
    // The first findable maps to 0 and the last to 1: with 11 findables, index 5 gives 5 / 10 =
    // 0.5. The casts keep this from being an integer division.
    return static_cast<float>(itemIndex) / static_cast<float>(n - 1);
}

void UIGamePlay::Init(Location* location, const plat::LocalizedString& clueText) {
    selectedItem.reset();
    const std::size_t count = location ? location->findables.size() : 0;
    plat::Handle<UIGamePlay> self(this);
    for (std::size_t i = 0; i < uiItems.size(); ++i) {
        UIItemIcon* icon = uiItems[i].get();
        if (!icon) {
            continue;
        }
        // With 20 icons and 12 findables, icons 0 to 11 are set up and 12 to 19 are switched off.
        // Findables beyond the last icon get none.
        if (i >= count) {
            icon->gameObject().setActive(false);
            continue;
        }
        Findable* f = location->findables[i].get();
        icon->SetUp(f);
        icon->gameObject().setActive(true);
        icon->onIconSelected.add([self](IUIItemClickable* item) {
            if (UIGamePlay* b = self.get()) {
                b->itemClicked(item);
            }
        });
        if (f) {
            f->foundCallback.add([self](Findable* found, bool firstTime) {
                if (UIGamePlay* b = self.get()) {
                    b->itemFound(found, firstTime);
                }
            });
        }
    }
    if (UIIconLastItem* goal = lastItem.get()) {
        goal->onIconSelected.add([self](IUIItemClickable* item) {
            if (UIGamePlay* b = self.get()) {
                b->itemClicked(item);
            }
        });
        // One past the last findable, an index for which HintsController finds no findable and so
        // treats the item as the goal.
        goal->index = static_cast<int>(count);
        goal->currentLocalizeString = clueText;
        goal->updateText();
        // The card stays hidden until showItemForLastElement or showLastItemHintPanel brings it
        // up.
        goal->hide();
        // The goal's card shows the goal as the location draws it.
        if (auto* image = goal->gameObject().getComponent<plat::Image>()) {
            plat::GameObject* item = location ? location->lastElementObject() : nullptr;
            auto* sr = item ? item->getComponent<plat::SpriteRenderer>() : nullptr;
            const std::string look = sr && sr->sprite() ? sr->sprite()->picture : std::string();
            image->setPicture(look.empty() ? kClueCardPicture : look);
        }
    }
    if (HintsController* hints = hintsController.get()) {
        // Leaves the controller of the previous Init, even if it is the same one, so a closed
        // panel is reported to the bar once.
        if (HintsController* previous = panelClosedOn_.get()) {
            previous->onCurrentPanelClosed.remove(panelClosedToken_);
        }
        panelClosedOn_ = hints;
        panelClosedToken_ = hints->onCurrentPanelClosed.add([self](IUIItemClickable* item) {
            if (UIGamePlay* b = self.get()) {
                b->onPanelClosedEvent(item);
            }
        });
    }
    // Nothing is selected at this point, so this takes the dark overlay off every icon.
    updateItemsDarkLightState();
}

void UIGamePlay::resetUIItemsState() {
    for (auto& h : uiItems) {
        if (UIItemIcon* icon = h.get()) {
            icon->reset();
        }
    }
    if (UIIconLastItem* goal = lastItem.get()) {
        goal->reset();
    }
    if (HintsController* hints = hintsController.get()) {
        // Takes the location away from the hints, so they look up no findable of a location that
        // is being left.
        hints->location = nullptr;
    }
    selectedItem.reset();
    if (plat::SkeletonAnimation* papers = papersSkAnim.get()) {
        papers->gameObject().setActive(false);
    }
}

void UIGamePlay::itemFound(Findable* findable, bool) {
    if (!findable) {
        return;
    }
    const int i = findable->index();
    // Scrolls first, so the icon is in view when its hand appears.
    navigateToItem(i);
    // A location can have more findables than the bar has icons, so the index is checked against
    // the icons.
    if (i >= 0 && static_cast<std::size_t>(i) < uiItems.size()) {
        if (UIItemIcon* icon = uiItems[static_cast<std::size_t>(i)].get()) {
            icon->showHand();
        }
    }
}

void UIGamePlay::navigateToItem(int itemIndex) {
    if (plat::Scrollbar* b = bar.get()) {
        b->setValue(scrollValueFor(itemIndex));
    }
}

// Without a scrollbar this returns and onComplete is never called. The target value is worked out
// once, at the start, from the number of findables at that moment.
void UIGamePlay::navigateToItemAnimated(int itemIndex, float duration, plat::Ease ease,
                                        std::function<void()> onComplete) {
    plat::Scrollbar* b = bar.get();
    if (!b) {
        return;
    }
    plat::Handle<plat::Scrollbar> sb(b);
    auto tween = engine().tweens().to<float>(
        *b, [sb] { return sb ? sb->value() : 0.0f; },
        [sb](const float& v) {
            if (sb) {
                sb->setValue(v);
            }
        },
        scrollValueFor(itemIndex), duration);
    tween.setEase(ease);
    if (onComplete) {
        tween.onComplete(std::move(onComplete));
    }
}

void UIGamePlay::showScrollingAllTheElements() {
    navigateToItem(static_cast<int>(uiItems.size()) - 1);
    // The jump above gives this tween its start, as it reads the scrollbar's current value.
    // OutBack runs slightly past the target before it settles.
    navigateToItemAnimated(0, STARTING_SCROLL_ITEM_DURATION, plat::Ease::OutBack, {});
}

void UIGamePlay::showItemForLastElement(std::function<void()> showingCompleted) {
    startRoutine(lastElementItemShowEffect(std::move(showingCompleted)));
}

// Plays the change from the findables' icons to the goal's card, about 3.3 s in all (1.0 + 0.06 +
// 0.65 + 1.6). The handles are read again after each wait, since an object may be gone by then.
// The callback is taken by value, so it lives in the coroutine's frame across the waits.
plat::Routine UIGamePlay::lastElementItemShowEffect(std::function<void()> showingCompleted) {
    co_await plat::WaitForSeconds{1.0f};
    auto& tweens = engine().tweens();
    if (plat::RectTransform* hc = handCircling.get()) {
        hc->gameObject().setActive(true); // over the playfield only while it swings
        // Set on each run, so a replay swings from the start angle and not from where the last
        // swing ended.
        hc->transform().setEulerAngles({0.0f, 0.0f, handStartRotation});
        tweens.rotate(hc->gameObject(), {0.0f, 0.0f, handEndRotation}, 0.4f).setEase(plat::Ease::Linear);
    }
    co_await plat::WaitForSeconds{0.06f};
    SoundManager& sound = SoundManager::shared();
    sound.playCommonSound(sound.soundsData().swiped);
    for (std::size_t i = 0; i < uiItems.size(); ++i) {
        UIItemIcon* icon = uiItems[i].get();
        plat::RectTransform* c = icon ? icon->container.get() : nullptr;
        if (c) {
            // Each icon leaves 0.04 s after the one before. With 10 icons the last starts at 0.36
            // s and arrives at 0.91 s, while the papers already start after 0.65 s.
            tweens.moveX(c->gameObject(), 1.2f * uiCameraSize.x, 0.55f)
                .setEase(plat::Ease::Linear)
                .setDelay(static_cast<float>(i) * 0.04f);
        }
    }
    co_await plat::WaitForSeconds{0.65f};
    if (plat::SkeletonAnimation* papers = papersSkAnim.get()) {
        papers->gameObject().setActive(true);
        // Pose and tracks are cleared so that the clip, which does not loop, plays from its
        // beginning each time.
        papers->setToSetupPose();
        papers->clearTracks();
        papers->setAnimation(0, "animation", false);
    }
    if (UIIconLastItem* goal = lastItem.get()) {
        goal->show();
    }
    co_await plat::WaitForSeconds{1.6f};
    if (plat::RectTransform* hc = handCircling.get()) {
        hc->gameObject().setActive(false);
    }
    // The papers have flown by: their clip is shorter than this wait.
    if (plat::SkeletonAnimation* papers = papersSkAnim.get()) {
        papers->gameObject().setActive(false);
    }
    // Called last, after the hand and the papers are switched off, so the caller can go on with a
    // clear bar.
    if (showingCompleted) {
        showingCompleted();
    }
}

void UIGamePlay::showLastItemHintPanel() {
    if (UIIconLastItem* goal = lastItem.get()) {
        goal->show();
    }
}

// Touching icon 5 while 3 is selected unselects 3, selects 5 and asks the hints for a panel.
// Touching 5 again clears the selection and closes the panel. Icons are compared by index, not by
// address.
void UIGamePlay::itemClicked(IUIItemClickable* item) {
    if (!item) {
        return;
    }
    IUIItemClickable* next = item;
    if (IUIItemClickable* current = selectedItem.get()) {
        if (current->getItemIndex() == item->getItemIndex()) {
            next = nullptr; // a touch on the selected icon deselects it
        } else if (auto* icon = dynamic_cast<UIItemIcon*>(current)) {
            icon->unselect();
        }
    }
    // Set before the hints are called, because closing a panel calls back into onPanelClosedEvent,
    // which works on the selection.
    selectedItem = next;
    updateItemsDarkLightState();
    if (HintsController* hints = hintsController.get()) {
        if (selectedItem) {
            hints->ItemClicked(item);
        } else {
            hints->CloseCurrentPanel();
        }
    }
}

void UIGamePlay::onPanelClosedEvent(IUIItemClickable* item) {
    // The item is null when the touched icon no longer exists; the selection is then left as it
    // is.
    if (item) {
        if (auto* icon = dynamic_cast<UIItemIcon*>(item)) {
            icon->unselect();
        }
        selectedItem.reset();
    }
    updateItemsDarkLightState();
}

void UIGamePlay::updateItemsDarkLightState() {
    // Darkens all icons while something is selected, then lights the selected one again. With the
    // goal selected the cast below gives null, so every findable's icon stays dark.
    const bool anySelected = static_cast<bool>(selectedItem);
    for (auto& h : uiItems) {
        if (UIItemIcon* icon = h.get()) {
            icon->showDarkOverlay(anySelected);
        }
    }
    if (auto* icon = dynamic_cast<UIItemIcon*>(selectedItem.get())) {
        icon->showDarkOverlay(false);
    }
}

// The hint count comes from the caller, but the skip count is read here, so either change event
// refreshes both texts.
void UIGamePlay::UpdateResourceCount(int hintsCount) {
    if (plat::Text* t = hintsCountText.get()) {
        t->setText(std::to_string(hintsCount));
    }
    if (plat::Text* t = skipCountText.get()) {
        t->setText(std::to_string(ResourceManager::shared().SkipsCount()));
    }
}

void UIGamePlay::OnHintCountChanged() {
    UpdateResourceCount(ResourceManager::shared().HintsCount());
}

void UIGamePlay::SkipCountChanged() {
    UpdateResourceCount(ResourceManager::shared().HintsCount());
    if (plat::RectTransform* icon = skipMarketIcon.get()) {
        auto& tweens = engine().tweens();
        // A punch cut short leaves the icon at some scale in between. Stopping it and going back
        // to 1 keeps quick changes from building on each other.
        tweens.killTweensOf(icon->gameObject());
        icon->transform().setLocalScale(glm::vec3(1.0f));
        tweens.punchScale(icon->gameObject(), glm::vec3(0.3f), 1.5f, 5, 0.0f);
    }
}

// Changes only the text, as for a count that climbs in steps: 3 owned and 2 added so far shows 5.
// The next count event writes the real number again.
void UIGamePlay::AddHintsCount(int initialHintsCount, int partialAddedHintsCount) {
    if (plat::Text* t = hintsCountText.get()) {
        t->setText(std::to_string(initialHintsCount + partialAddedHintsCount));
    }
}

// The back button is not in the list and stays usable while these are off.
void UIGamePlay::EnableUIButtons(bool enable) {
    for (auto* b : {skipMarketButton.get(), marketButton.get(), settingsButton.get()}) {
        if (b) {
            b->setInteractable(enable);
        }
    }
}

void UIGamePlay::settingsClicked() {
    DialogsManager* dialogs = DialogsManager::shared();
    // Checked before the buttons are switched off; without a dialog, no callback would come to
    // switch them on again.
    if (!dialogs) {
        return;
    }
    // Switched off first, so a second press cannot ask for another dialog; the callback switches
    // them on again.
    EnableUIButtons(false);
    plat::Handle<UIGamePlay> self(this);
    dialogs->ShowSettingDialog([self](SettingsDialog*) {
        if (UIGamePlay* bar = self.get()) {
            bar->EnableUIButtons(true);
        }
    });
}

void UIGamePlay::backClicked() {
    // Closes the hint panel first, which also clears the selection, and then passes the back press
    // on in either case.
    if (selectedItem) {
        if (HintsController* hints = hintsController.get()) {
            hints->CloseCurrentPanel();
        }
    }
    if (GameManager* gm = GameManager::shared()) {
        gm->backButtonClicked();
    }
}

void UIGamePlay::openMarket() {
    DialogsManager* dialogs = DialogsManager::shared();
    if (!dialogs) {
        return;
    }
    // As in settingsClicked, the buttons stay off until the dialog's callback comes, and the
    // handle covers a bar destroyed in between.
    EnableUIButtons(false);
    plat::Handle<UIGamePlay> self(this);
    dialogs->ShowMarketDialog([self](Market*) {
        if (UIGamePlay* b = self.get()) {
            b->EnableUIButtons(true);
        }
    });
}

} // namespace game

/*
 * Runs the tutorial as one long routine and owns the screen elements its steps share.
 * startTutorial stores the location, blocks the bar, locks the items and launches starting, which
 * releases items as their steps come up and awaits each step in turn. The steps call back into the
 * show and hide methods here, which convert scene or interface positions to canvas units and refit
 * the darkening whenever a light is placed. After the guided part the player looks for the
 * remaining items alone, with help for the flower if it takes too long. These methods need
 * canvasRT_, which startTutorial sets.
 */
#include "ui/tutorial/TutorialManager.h"

#include "core/hub/GameManager.h"
#include "core/progress/PlayerPrefs.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "core/run/Location.h"
#include "core/texts/LocalExtension.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsHelper.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/hud/UIItemIcon.h"
#include "ui/tutorial/CanvasPositioningExtensions.h"
#include "ui/tutorial/ITutorialPhone.h"
#include "ui/tutorial/LocationForTutorial.h"
#include "ui/tutorial/TutClickToCollectItem.h"
#include "ui/tutorial/TutDragItem.h"
#include "ui/tutorial/TutGun.h"
#include "ui/tutorial/TutHint.h"
#include "ui/tutorial/TutorialDarkPanel.h"
#include "ui/tutorial/TutRecycleBin.h"
#include "ui/tutorial/TutSwipe.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

// Replaces square brackets with the colour markup: "Take the [badge]" becomes "Take the ",
// COLOR_PART_1, "badge", COLOR_PART_2. Pairs are not checked, and there is no escape for a literal
// bracket.
std::string coloured(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '[') {
            out += TutorialManager::COLOR_PART_1;
        } else if (c == ']') {
            out += TutorialManager::COLOR_PART_2;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

bool TutorialManager::isTutShown() {
    // A missing value reads as 0, meaning not shown. The 1 is written only at the very end of
    // starting, so a tutorial broken off halfway does not count as shown.
    return PlayerPrefs::GetInt(IS_TUT_SHOWN_KEY, 0) == 1;
}

void TutorialManager::onCreated() {
    // The first manager stays the shared one; a later one does not replace it, and on destruction
    // an instance clears the pointer only if it is its own.
    if (!shared_) {
        shared_ = this;
    }
    prepareTexts();
}

void TutorialManager::onDestroyed() {
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

// The results are stored as finished strings, so a change to the keys takes effect only after
// another call.
void TutorialManager::prepareTexts() {
    TUT_SHERIFF_TEXT = coloured(LocalExtension::value(sheriffBadgeText));
    TUT_COLLECT_ITEM_TEXT = coloured(LocalExtension::value(itemCollectText));
    TUT_OPEN_SHELF_TEXT = coloured(LocalExtension::value(openShelfText));
    TUT_HINT_ITEM_CLICK_TEXT = coloured(LocalExtension::value(useHintsText));
    TUT_MOVE_HAT_TEXT = coloured(LocalExtension::value(hatSwipeText));
    CRUMPLE_PAPER_MSG = coloured(LocalExtension::value(crumplePaperText));
    THROW_PAPER_MSG = coloured(LocalExtension::value(dragToBinText));
    TUT_COLLECT_OTHER_TEXT = coloured(LocalExtension::value(collectRemainingText));
}

void TutorialManager::startTutorial(LocationForTutorial* tutLoc) {
    tutLoc_ = tutLoc;
    gm_ = GameManager::shared();
    canvasRT_ = gameObject().getComponent<plat::RectTransform>();
    hideText();
    hideAllElements();
    hideLightCircle();
    hideLightArea();
    hideLightCircleUI();
    // The two blockers are lifted at different times: raycastBlocker before the free search for
    // the last items, raycastBlockerTop only after it.
    setActive(raycastBlocker.get(), true);
    setActive(raycastBlockerTop.get(), true);
    if (LocationForTutorial* loc = tutLoc_.get()) {
        // These items are locked so that the player cannot take them before the tutorial reaches
        // them.
        std::vector<ItemInter*> held{
            loc->itemSheriffBadge.get(),
            loc->flower ? loc->flower->gameObject().getComponent<ItemDefClick>() : nullptr,
            loc->phone.as<ItemInter>(),
            loc->itemHat.get(),
            loc->paperTopForDrag.get(),
            loc->itemGun.get()};
        changeItemInteraction(false, held);
    }
    startRoutine(starting());
}

plat::Routine TutorialManager::starting() {
    // A suspended member routine still uses its object, so the steps live in members that outlast
    // each co_await.
    tutClickToCollectItem_ = std::make_unique<TutClickToCollectItem>();
    tutDragItem_ = std::make_unique<TutDragItem>();
    tutGun_ = std::make_unique<TutGun>();
    tutHint_ = std::make_unique<TutHint>();
    tutRecycleBin_ = std::make_unique<TutRecycleBin>();
    tutSwipe_ = std::make_unique<TutSwipe>();
    AnalyticsHelper::logTutStarted();
    co_await plat::WaitForSeconds{0.4f};
    onTutorialInitFinished.invoke();
    co_await plat::NextFrame{};

    Location* loc = gm_ && gm_->game() ? gm_->game()->location() : nullptr;
    // The flag is shared with the listener, so it stays valid for whichever of the two lives
    // longer.
    auto started = std::make_shared<bool>(false);
    plat::Handle<Location> locRef(loc);
    plat::ListenerToken token = 0;
    if (loc) {
        token = loc->locStartedCallback.add([started] { *started = true; });
    }
    // An empty or destroyed location also ends the wait; otherwise a level without one would block
    // the tutorial here.
    co_await plat::WaitUntil{[started, locRef] { return *started || !locRef; }};
    if (Location* l = locRef.get()) {
        // The listener has done its work once the wait ends, and the token is used only while its
        // location still exists.
        l->locStartedCallback.remove(token);
    }
    co_await plat::WaitForSeconds{UIGamePlay::STARTING_SCROLL_ITEM_DURATION};

    plat::Handle<LocationForTutorial> tut = tutLoc_;
    auto foundOf = [](ItemDefClick* item) {
        Findable* f = item ? item->findable() : nullptr;
        return f && f->isFound();
    };
    // A step is skipped if its item has been found already, and the item is unlocked only right
    // before its own step. tut is tested each time because the location may go away during the
    // waits.
    if (tut && !foundOf(tut->itemSheriffBadge.get())) {
        tut->itemSheriffBadge->enableInteraction(true);
        co_await tutClickToCollectItem_->startTutorial(tut->itemSheriffBadge.get(), TUT_SHERIFF_TEXT, 0.6f,
                                                       0.5f, false);
        AnalyticsHelper::logTutBadgeCollected();
        co_await plat::WaitForSeconds{0.5f};
    }
    if (tut && !foundOf(tut->itemGun.get())) {
        tut->itemGun->enableInteraction(true);
        co_await tutGun_->startTutorial();
        AnalyticsHelper::logTutGunCollected();
        co_await plat::WaitForSeconds{0.5f};
    }
    if (tut && !foundOf(tut->recycleBin.get())) {
        // The step counts as done when the bin is found, but it is the paper that was locked at
        // the start, so the paper is what has to be released.
        if (ItemInter* paper = tut->paperTopForDrag.get()) {
            paper->enableInteraction(true);
        }
        co_await tutRecycleBin_->startTutorial();
        AnalyticsHelper::logTutRecycleBinCollected();
        co_await plat::WaitForSeconds{0.5f};
    }
    co_await tutHint_->startTutorial();
    co_await plat::WaitForSeconds{0.5f};

    if (!tut) {
        co_return;
    }
    // The flower and the phone are released together, since the player may collect them in either
    // order.
    changeItemInteraction(true,
                          {tut->flower ? tut->flower->gameObject().getComponent<ItemDefClick>() : nullptr,
                           tut->phone.as<ItemInter>()});
    showDarkPanel();
    // A band of height 0 opens no gap, so the whole screen is dark; it only serves as the
    // reference for the text. On a canvas 1080 high with a box of 230, the box's bottom edge lands
    // at 540 - 230 = 310, right below the middle.
    showLightArea(0.0f, 0.5f);
    if (itemLightArea) {
        showText(TUT_COLLECT_OTHER_TEXT, *itemLightArea, 0.0f);
    }
    co_await plat::WaitForSeconds{1.5f};

    hideAllElements();
    // The phone rings only while its headset is still to be found, and only if the component
    // implements ITutorialPhone.
    if (tut && tut->phone && !(tut->phoneHeadset && tut->phoneHeadset->isFound())) {
        if (auto* phone = tut->phone.as<ITutorialPhone>()) {
            phone->startRinging();
        }
    }
    // The bar takes touches again from here, while the top blocker stays until the last item is
    // collected.
    disableRaycastBlocker();
    co_await waitForRestItemsCollected();

    AnalyticsHelper::logTutCompleted();
    PlayerPrefs::SetInt(IS_TUT_SHOWN_KEY, 1);
    setActive(raycastBlockerTop.get(), false);
}

// Waits for flower and phone headset in either order and logs each as it is found. If one is
// already found on entry, only the other is awaited and logged. An empty handle counts as found,
// so a missing item cannot hold up the end. The flower goes through waitForFlower when it is the
// last one left, which adds the help.
plat::Routine TutorialManager::waitForRestItemsCollected() {
    plat::Handle<LocationForTutorial> tut = tutLoc_;
    auto flowerFound = [tut] { return !tut || !tut->flower || tut->flower->isFound(); };
    auto phoneFound = [tut] { return !tut || !tut->phoneHeadset || tut->phoneHeadset->isFound(); };
    if (flowerFound()) {
        co_await plat::WaitUntil{phoneFound};
        AnalyticsHelper::logTutPhoneCollected();
    } else if (phoneFound()) {
        co_await waitForFlower();
        AnalyticsHelper::logTutFlowerCollected();
    } else {
        co_await plat::WaitUntil{[flowerFound, phoneFound] { return flowerFound() || phoneFound(); }};
        if (flowerFound()) {
            AnalyticsHelper::logTutFlowerCollected();
            co_await plat::WaitUntil{phoneFound};
            AnalyticsHelper::logTutPhoneCollected();
        } else {
            AnalyticsHelper::logTutPhoneCollected();
            co_await waitForFlower();
            AnalyticsHelper::logTutFlowerCollected();
        }
    }
}

plat::Routine TutorialManager::waitForFlower() {
    plat::Handle<LocationForTutorial> tut = tutLoc_;
    auto flowerFound = [tut] { return !tut || !tut->flower || tut->flower->isFound(); };
    float waited = 0.0f;
    // Frame times are summed instead of using one fixed wait, so the player who finds the flower
    // within 6 seconds goes on at once and sees no help.
    while (!flowerFound() && waited < 6.0f) {
        waited += engine().time().deltaTime();
        co_await plat::NextFrame{};
    }
    if (flowerFound()) {
        co_return;
    }
    // flowerFound has just returned false with no suspension since, which proves that both tut and
    // its flower are set.
    Findable* flower = tut->flower.get();
    if (UIGamePlay* bar = gm_ ? gm_->uiGamePlay.get() : nullptr) {
        bar->navigateToItem(flower->index());
    }
    showDarkPanel();
    if (UIItemIcon* icon = flower->uiItemIcon()) {
        showLightCircleUI(*icon, 0.3f);
    }
    // The darkening prefers the scene circle to the ring, so the gap opens over the flower itself
    // while the ring marks its icon in the bar.
    showLightCircle(flower->gameObject(), 0.3f);
    if (itemLightUITr) {
        // The lit icon is no tap target here.
        if (auto* b = itemLightUITr->gameObject().getComponent<plat::Button>()) {
            if (auto* image = itemLightUITr->gameObject().getComponent<plat::Image>()) {
                image->setRaycastTarget(false);
            }
            b->setInteractable(false);
        }
    }
    co_await plat::WaitUntil{flowerFound};
    hideAllElements();
}

void TutorialManager::setActive(plat::RectTransform* rt, bool on) {
    if (rt) {
        rt->gameObject().setActive(on);
    }
}

void TutorialManager::showDarkPanel() {
    if (darkPanel) {
        darkPanel->gameObject().setActive(true);
    }
    // Fitted right away instead of on the panel's next frame, so the darkness does not appear with
    // the gap of an earlier light.
    relayoutDark();
}

void TutorialManager::hideDarkPanel() {
    if (darkPanel) {
        darkPanel->gameObject().setActive(false);
    }
}

// Projects a scene object into canvas units with the gameplay camera, or the main camera if there
// is none. worldOffset is added before the projection, so it is in world units and its size on
// screen depends on the camera. Without a canvas the result is the zero point.
glm::vec2 TutorialManager::canvasPositionOf(const plat::GameObject& sceneObject,
                                            glm::vec2 worldOffset) const {
    if (!canvasRT_) {
        return glm::vec2(0.0f);
    }
    const plat::Camera* cam = gm_ && gm_->mainCamera ? gm_->mainCamera.get() : plat::Camera::main();
    return glm::vec2(CanvasPositioningExtensions::WorldToCanvasPosition(
        *canvasRT_, sceneObject.transform().position() + glm::vec3(worldOffset, 0.0f), cam));
}

glm::vec2 TutorialManager::canvasPositionOf(const plat::RectTransform& element) const {
    if (!canvasRT_) {
        return glm::vec2(0.0f);
    }
    // An interface element already has a screen rectangle, so no camera is involved; taking its
    // centre makes the result independent of the element's pivot.
    return glm::vec2(
        CanvasPositioningExtensions::ScreenToCanvasPosition(*canvasRT_, element.screenRect().center()));
}

float TutorialManager::circleSize(float radius) const {
    // The radius is a share of the canvas width, and the callers use the result as a diameter: 0.3
    // on a canvas 1920 wide gives 576.
    return (canvasRT_ ? canvasRT_->size().x : 0.0f) * radius;
}

// Sizes the ring by the element's longer side times RING_OVER_ELEMENT, with circleSize(radius) as
// the upper limit.
float TutorialManager::ringAround(const plat::RectTransform& element, float radius) const {
    const float most = circleSize(radius);
    if (!canvasRT_) {
        return most;
    }
    const glm::vec2 screen = canvasRT_->screenRect().size();
    // An empty screen rectangle would mean dividing by zero in the scale below.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return most;
    }
    // Screen pixels are scaled to canvas units: with a canvas 1920 wide shown on 960 pixels, an
    // icon of 50 pixels counts as 100.
    const glm::vec2 size = element.screenRect().size() * (canvasRT_->size() / screen);
    return std::min(most, std::max(size.x, size.y) * RING_OVER_ELEMENT);
}

void TutorialManager::placeCircle(plat::RectTransform& circle, glm::vec2 at, float diameter) {
    circle.gameObject().setActive(true);
    // Inside the window: a ring by an edge moves in rather than being cut.
    if (canvasRT_) {
        // Positions start at the canvas centre, so the limit is half the canvas less half the
        // ring: 1920 by 1080 with a ring of 300 leaves 810 by 390, and x = 900 becomes 810. For a
        // ring larger than the canvas the limit is 0, which centres it and keeps the clamp's
        // bounds in order.
        const glm::vec2 room =
            glm::max(canvasRT_->size() * 0.5f - glm::vec2(diameter * 0.5f), glm::vec2(0.0f));
        at = glm::clamp(at, -room, room);
    }
    circle.setAnchoredPosition(at);
    circle.setSizeDelta({diameter, diameter});
    relayoutDark();
}

void TutorialManager::relayoutDark() {
    if (plat::Image* dark = darkPanel.get()) {
        if (auto* hole = dark->gameObject().getComponent<TutorialDarkPanel>()) {
            hole->layout();
        }
    }
}

void TutorialManager::showLightCircle(const plat::GameObject& target, float radius) {
    if (itemLightCircle) {
        placeCircle(*itemLightCircle, canvasPositionOf(target), circleSize(radius));
    }
}

void TutorialManager::showLightCircleUI(const UIItemIcon& icon, float radius) {
    if (auto* rt = icon.gameObject().getComponent<plat::RectTransform>()) {
        showLightCircleUI(*rt, radius);
    }
}

void TutorialManager::showLightCircleUI(const plat::RectTransform& target, float radius) {
    if (itemLightUITr) {
        placeCircle(*itemLightUITr, canvasPositionOf(target), ringAround(target, radius));
    }
}

void TutorialManager::showLightCircleUI(float x, float y, float radius) {
    if (itemLightUITr && canvasRT_) {
        const glm::vec2 size = canvasRT_->size();
        placeCircle(*itemLightUITr, {size.x * x, size.y * y}, circleSize(radius));
    }
}

void TutorialManager::showLightCircleForUIElements(const plat::RectTransform& target, float radius) {
    if (itemLightCircleForUIElements) {
        placeCircle(*itemLightCircleForUIElements, canvasPositionOf(target), ringAround(target, radius));
    }
}

void TutorialManager::hideLightCircle() {
    setActive(itemLightCircle.get(), false);
    // With this circle gone, the gap moves to the next active light or closes.
    relayoutDark();
}

void TutorialManager::hideLightCircleUI() {
    setActive(itemLightUITr.get(), false);
}

// Both arguments are shares of the canvas height, and yPos is the band's middle. 0.5 and 0.5 on a
// canvas 1080 high give a band of 540 around 540, from 270 to 810, across the full width.
void TutorialManager::showLightArea(float height, float yPos) {
    if (!itemLightArea || !canvasRT_) {
        return;
    }
    const glm::vec2 size = canvasRT_->size();
    itemLightArea->gameObject().setActive(true);
    itemLightArea->setSizeDelta({size.x, size.y * height});
    float y = size.y * yPos;
    y = std::max(y, 0.0f);
    y = std::min(y, size.y - height); // the share itself, as the band has always been capped
    itemLightArea->setAnchoredPosition({0.0f, y});
    relayoutDark();
    plat::Log::info("TUT", "Light area_111");
}

void TutorialManager::showLightAreaAbsPos(float height, float yPos) {
    // The arguments are the same shares as in showLightArea, not pixels; this method only adds the
    // resulting position to the log.
    showLightArea(height, yPos);
    if (itemLightArea) {
        const glm::vec2 p = itemLightArea->anchoredPosition();
        plat::Log::info("TUT", "Light area pos: ({:.1f}, {:.1f})", p.x, p.y);
    }
    plat::Log::info("TUT", "Light area_222");
}

void TutorialManager::hideLightArea() {
    setActive(itemLightArea.get(), false);
    if (itemLightAreaBtn) {
        itemLightAreaBtn->setInteractable(false);
    }
}

// yPos is the share of the canvas height for the box's bottom edge, not its middle: 0.3 on a
// canvas 1080 high puts that edge at 324.
void TutorialManager::showText(const std::string& message, float yPos, float widthInPixel, float height) {
    if (!tutTextRt || !canvasRT_) {
        return;
    }
    tutTextRt->gameObject().setActive(true);
    if (tutText) {
        tutText->setText(message);
    }
    const float canvasH = canvasRT_->size().y;
    const float y = std::clamp(canvasH * yPos, 0.0f, std::max(0.0f, canvasH - tutTextRt->size().y));
    tutTextRt->setSizeDelta({widthInPixel, height});
    placeTextBottomAt(y);
}

// Uses tutTextRt without a test, so callers check it first. They also set the box's size before
// the call, because half of it goes into the position.
void TutorialManager::placeTextBottomAt(float y) {
    // The box is placed by its middle; the positions here are of its bottom edge.
    tutTextRt->setAnchoredPosition({0.0f, y + tutTextRt->size().y * 0.5f});
}

void TutorialManager::showText(const std::string& message, const plat::RectTransform& light, float shift) {
    if (!tutTextRt) {
        return;
    }
    tutTextRt->gameObject().setActive(true);
    if (tutText) {
        tutText->setText(message);
    }
    const glm::vec2 lightPos = light.anchoredPosition();
    const float lightH = light.size().y;
    // The box goes right under the light if there is room, else on top of it. With the light's
    // middle at 300, its height 200 and a box of 230, 300 - 100 - 230 = -30 is off the screen, so
    // the bottom edge moves to 400. shift counts only for the place below.
    float y = lightPos.y - lightH / 2.0f - tutTextRt->size().y + shift;
    if (y < 0.0f) {
        y = lightPos.y + lightH / 2.0f;
    }
    placeTextBottomAt(y);
}

void TutorialManager::hideText() {
    setActive(tutTextRt.get(), false);
}

void TutorialManager::showHand(const plat::GameObject& target, const std::string& animName) {
    if (!handTr) {
        return;
    }
    handTr->gameObject().setActive(true);
    // The position is taken once, so the hand does not follow a target that moves later; a caller
    // may still override it after this call.
    handTr->setAnchoredPosition(canvasPositionOf(target));
    playHandAnim(animName);
}

void TutorialManager::showHand(const UIItemIcon& icon, const std::string& animName) {
    if (auto* rt = icon.gameObject().getComponent<plat::RectTransform>()) {
        showHand(*rt, animName);
    }
}

void TutorialManager::showHand(const plat::RectTransform& target, const std::string& animName) {
    if (!handTr) {
        return;
    }
    handTr->gameObject().setActive(true);
    handTr->setAnchoredPosition(canvasPositionOf(target));
    playHandAnim(animName);
}

void TutorialManager::playHandAnim(const std::string& animName) {
    if (plat::SkeletonAnimation* hand = handSkAnim.get()) {
        hand->setTimeScale(1.0f);
        // The clip loops on track 0, so the hand keeps repeating the gesture until it is hidden or
        // given another clip.
        hand->setAnimation(0, animName, true);
    }
}

void TutorialManager::hideHand() {
    if (handTr) {
        // A tween left running would go on moving the hand and disturb its position the next time
        // it is shown.
        engine().tweens().killTweensOf(handTr->gameObject());
        handTr->gameObject().setActive(false);
    }
}

// The common reset between steps. It leaves the touch blockers as they are, so clearing the screen
// does not open the bar to touches.
void TutorialManager::hideAllElements() {
    hideText();
    hideHand();
    hideDarkPanel();
    hideLightArea();
    hideLightCircle();
    hideLightCircleUI();
}

void TutorialManager::enableRaycastBlocker() {
    setActive(raycastBlocker.get(), true);
}

void TutorialManager::disableRaycastBlocker() {
    setActive(raycastBlocker.get(), false);
}

void TutorialManager::changeItemInteraction(bool interactionOn, const std::vector<ItemInter*>& items) {
    for (ItemInter* item : items) {
        // Null entries are skipped, which lets callers list items the location may not have.
        if (item) {
            item->enableInteraction(interactionOn);
        }
    }
}

} // namespace game

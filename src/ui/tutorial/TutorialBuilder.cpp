/*
 * Creates the tutorial's canvas in code and stores the parts in a TutorialManager, which later
 * shows, moves and hides them. The small helpers make a placed rectangle, give it an image and
 * search a branch by name. The darkening is wired to the lights it has to leave open, and the ring
 * over an icon reports its taps back to the manager. The closing calls depend on their order: text
 * keys come before prepareTexts, and hiding comes after the parts are assigned.
 */
#include "ui/tutorial/TutorialBuilder.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/hints/HintButtonPanel.h"
#include "ui/hints/HintsController.h"
#include "ui/tutorial/TutorialDarkPanel.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

namespace {

constexpr const char* kTable = "TutorialTexts";
constexpr const char* kRing = "\u2B55"; // a hollow circle
constexpr plat::Color kDark{0.0f, 0.0f, 0.0f, 0.6f};

// Both anchors get the same point, so the size stays fixed instead of stretching with the parent,
// and pos is the offset of the pivot from that point.
plat::RectTransform& rect(plat::Engine& e, const char* name, plat::GameObject& parent, glm::vec2 anchor,
                          glm::vec2 pivot, glm::vec2 size, glm::vec2 pos = {0.0f, 0.0f}) {
    auto& go = e.createObject(name, &parent);
    auto& rt = plat::RectTransform::of(go);
    rt.setAnchors(anchor, anchor);
    rt.setPivot(pivot);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return rt;
}

// raycast decides whether the image takes touches: true for the blockers and the tap ring, false
// for lights, dark bands and the text box, which let touches pass.
plat::Image& image(plat::GameObject& go, plat::Color color, const char* picture, bool raycast) {
    auto& img = go.addComponent<plat::Image>();
    img.setColor(color);
    img.setPicture(picture);
    img.setRaycastTarget(raycast);
    return img;
}

// Depth-first search that tests the root itself before its children and returns the first match,
// or null when the branch has none.
plat::GameObject* findChild(plat::GameObject& root, const std::string& name) {
    if (root.name() == name) {
        return &root;
    }
    for (plat::Transform* child : root.transform().children()) {
        if (plat::GameObject* found = findChild(child->gameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

TutorialManager& TutorialBuilder::build(plat::Engine& e, HintsController* hints) {
    auto& canvasGo = e.createObject("TutorialCanvas");
    canvasGo.addComponent<plat::Canvas>().setSortingOrder(kSortingOrder);
    auto& go = e.createObject("TutorialManager", &canvasGo);
    auto& own = plat::RectTransform::of(go);
    // Stretched over the full canvas, because TutorialManager takes this rect as its canvasRT_ and
    // measures positions and shares against it.
    own.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    own.setSizeDelta({0.0f, 0.0f});
    auto& tm = go.addComponent<TutorialManager>();
    const glm::vec2 mid{0.5f, 0.5f};
    const glm::vec2 bottom{0.5f, 0.0f};

    // Touch blockers: the whole bar, its back button, and the hint panel above the bar.
    auto& blocker = rect(e, "RaycastBlocker", go, bottom, bottom, {4000.0f, kBarHeight});
    // Fully transparent yet a raycast target, so it draws nothing and still catches touches.
    image(blocker.gameObject(), plat::Color::clear(), "", true);
    tm.raycastBlocker = &blocker;
    auto& blockerTop = rect(e, "RaycastBlockerTop", go, {0.0f, 0.0f}, {0.0f, 0.0f}, {220.0f, kBarHeight});
    image(blockerTop.gameObject(), plat::Color::clear(), "", true);
    tm.raycastBlockerTop = &blockerTop;
    // Raised by kBarHeight from the bottom edge, it covers heights 200 to 800 and leaves the bar
    // to the other blockers.
    auto& hintBlocker =
        rect(e, "HintPanelBlocker", go, bottom, bottom, {4000.0f, 600.0f}, {0.0f, kBarHeight});
    image(hintBlocker.gameObject(), plat::Color::clear(), "", true);
    tm.hintPanelBlocker = &hintBlocker;

    // The lights.
    // Placed by its middle, measured from the bottom of the screen.
    auto& area = rect(e, "ItemLightArea", go, bottom, mid, {1920.0f, 300.0f});
    // Alpha is 0, so the band is seen only as a gap in the darkening, not by its own tint.
    image(area.gameObject(), {1.0f, 1.0f, 0.85f, 0.0f}, "", false);
    tm.itemLightArea = &area;
    tm.itemLightAreaBtn = &area.gameObject().addComponent<plat::Button>();
    tm.itemLightAreaBtn->setInteractable(false);
    // Over a scene object the light is the bright hole it makes in the darkening.
    auto& circle = rect(e, "ItemLightCircle", go, mid, mid, {300.0f, 300.0f});
    image(circle.gameObject(), plat::Color::clear(), "", false);
    tm.itemLightCircle = &circle;
    auto& circleUi = rect(e, "ItemLightCircleForUIElements", go, mid, mid, {300.0f, 300.0f});
    image(circleUi.gameObject(), plat::Color::clear(), "", false);
    tm.itemLightCircleForUIElements = &circleUi;
    // Switched off here because the hideAllElements call at the end does not cover this circle.
    circleUi.gameObject().setActive(false);

    // The darkening around the lit spot.
    auto& dark = rect(e, "DarkPanel", go, mid, mid, {0.0f, 0.0f});
    // The helper can set only a single anchor point, so the panel is stretched over its parent
    // afterwards.
    dark.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    dark.setSizeDelta({0.0f, 0.0f});
    // This image stays clear; the visible darkness comes from the four bands below it.
    tm.darkPanel = &image(dark.gameObject(), plat::Color::clear(), "", false);
    auto& hole = dark.gameObject().addComponent<TutorialDarkPanel>();
    // Two of the three lights the hole can follow; the third, uiLight, is set once the ring has
    // been created.
    hole.sceneLight = &circle;
    hole.bandLight = &area;
    // The order must match the bands array and the rectangles in TutorialDarkPanel::layout, which
    // pair up by index.
    const char* bandNames[] = {"DarkBelow", "DarkAbove", "DarkLeft", "DarkRight"};
    for (std::size_t i = 0; i < hole.bands.size(); ++i) {
        auto& band = rect(e, bandNames[i], dark.gameObject(), mid, mid, {0.0f, 0.0f});
        image(band.gameObject(), kDark, "", false);
        hole.bands[i] = &band;
    }

    // The lit icon's tap button.
    auto& uiLight = rect(e, "ItemLightUI", go, mid, mid, {300.0f, 300.0f});
    image(uiLight.gameObject(), plat::Color::white(), kRing, true);
    // The click listener holds a handle, so a tap that arrives after the manager is gone does
    // nothing.
    plat::Handle<TutorialManager> ref(&tm);
    uiLight.gameObject().addComponent<plat::Button>().onClick.add([ref] {
        if (ref) {
            ref->tutUIButtonClicked();
        }
    });
    tm.itemLightUITr = &uiLight;
    hole.uiLight = &uiLight;

    // The instruction box.
    auto& box = rect(e, "TutText", go, bottom, mid, {760.0f, 230.0f});
    image(box.gameObject(), {0.99f, 0.96f, 0.86f, 0.97f}, "", false);
    auto& textGo = e.createObject("Text", &box.gameObject());
    auto& textRt = plat::RectTransform::of(textGo);
    textRt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With stretched anchors the delta is relative to the parent, which leaves a margin: 760 - 40
    // = 720 wide and 230 - 30 = 200 high.
    textRt.setSizeDelta({-40.0f, -30.0f});
    auto& text = textGo.addComponent<plat::Text>();
    text.setColor({0.12f, 0.08f, 0.05f, 1.0f});
    text.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    // The font size adapts between 18 and 44, so a longer translation shrinks before it runs out
    // of the box.
    text.setBestFit(true, 18.0f, 44.0f);
    text.setRichText(true);
    text.setRaycastTarget(false);
    tm.tutText = &text;
    tm.tutTextRt = &box;

    // The pointing hand.
    // The hand's picture stands above the point it shows, pointing down at it, so the point
    // itself stays free to touch.
    auto& hand = rect(e, "Hand", go, mid, mid, {10.0f, 10.0f});
    // The parent is the point that gets moved. The picture's middle is 95 above it and half its
    // height is 60, so its lower edge stays 35 above the point.
    auto& handPicture = rect(e, "HandPicture", hand.gameObject(), mid, mid, {120.0f, 120.0f}, {0.0f, 95.0f});
    auto data = std::make_shared<plat::SkeletonData>();
    // playHandAnim starts clips by name, so a new hand animation has to be registered here with
    // its length in seconds.
    for (auto [clip, seconds] : {std::pair{TutorialManager::HAND_CLICK_NAME, 0.8f},
                                 std::pair{TutorialManager::HAND_DOUBLE_CLICK_NAME, 0.9f},
                                 std::pair{TutorialManager::HAND_DRAG_RIGHT_NAME, 1.0f},
                                 std::pair{TutorialManager::HAND_DRAG_DOWN_NAME, 1.0f},
                                 std::pair{TutorialManager::HAND_DRAG_LEFT_NAME, 1.0f},
                                 std::pair{TutorialManager::HAND_SWIPE_UP_NAME, 1.0f},
                                 std::pair{"drag_1", 0.5f}, std::pair{"drag_2", 0.5f}}) {
        data->addAnimation(clip, seconds);
    }
    auto& sk = handPicture.gameObject().addComponent<plat::SkeletonAnimation>(data);
    sk.setPicture("\U0001F447"); // pointing down
    sk.setScreenSpace(true);
    sk.setSize({120.0f, 120.0f});
    tm.handTr = &hand;
    tm.handSkAnim = &sk;

    // Optional: without hints, their panel or a child of that name, the button handle is left
    // unset and the rest is built the same.
    if (hints && hints->hintButtonPanel) {
        if (plat::GameObject* use = findChild(hints->hintButtonPanel->gameObject(), "UseHintButton")) {
            tm.hintButtonOnHintPanel = &plat::RectTransform::of(*use);
        }
    }

    // Only table and key are stored here; prepareTexts looks up the wording.
    tm.sheriffBadgeText = {kTable, "sheriffBadgeText"};
    tm.itemCollectText = {kTable, "itemCollectText"};
    tm.openShelfText = {kTable, "openShelfText"};
    tm.useHintsText = {kTable, "useHintsText"};
    tm.hatSwipeText = {kTable, "hatSwipeText"};
    tm.crumplePaperText = {kTable, "crumplePaperText"};
    tm.dragToBinText = {kTable, "dragToBinText"};
    tm.collectRemainingText = {kTable, "collectRemainingText"};
    // If onCreated has already run, it read the keys before they were set, so the texts are
    // prepared once more.
    tm.prepareTexts();
    tm.hideAllElements();
    // hideAllElements leaves the touch blockers alone, so they are switched off one by one until
    // the tutorial starts.
    blocker.gameObject().setActive(false);
    blockerTop.gameObject().setActive(false);
    hintBlocker.gameObject().setActive(false);
    return tm;
}

} // namespace game

/*
 * Assembles the gameplay bar in one pass: small helpers create a rect, image, text or button, and
 * build() parents the results and hands them to the UIGamePlay, UIIconLastItem and icon
 * components. Creation order matters, because later siblings draw over earlier ones: goal icon
 * first, then the panel, then the swinging hand and the papers. Buttons reach their handlers by
 * operation name, so a name changed where it is registered has to change here too. Parts that
 * appear only during play are built with the rest and then switched off.
 */
#include "ui/hud/UIGamePlayBuilder.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/hud/UIIconLastItem.h"
#include "ui/hud/UIItemIcon.h"
#include "ui/hud/UIItemsRow.h"

#include <memory>
#include <string>

namespace game {

namespace {

// Opaque, because the goal icon waits behind the panel and would otherwise show through it.
constexpr plat::Color kPanelColor{0.22f, 0.16f, 0.1f, 1.0f};
constexpr plat::Color kCaptionPlateColor{0.12f, 0.08f, 0.05f, 1.0f};
constexpr plat::Color kBadgeColor{0.72f, 0.18f, 0.12f, 1.0f}; // under a white count
constexpr const char* kBackPicture = "\u2B05\uFE0F";          // leftwards arrow
constexpr const char* kMarketPicture = "\U0001F6D2";          // shopping cart
constexpr const char* kSkipPicture = "\u23ED\uFE0F";          // next track
constexpr const char* kSettingsPicture = "\u2699\uFE0F";      // gear
constexpr const char* kHintPicture = "\U0001F4A1";            // light bulb
constexpr const char* kHandPicture = "\U0001F446";            // pointing up

// Holds references into the created object, so it serves only while building; the components keep
// handles instead.
struct Node {
    plat::GameObject& go;
    plat::RectTransform& rect;
};

// With equal anchors sizeDelta is the size itself. With anchors apart it is added to the span
// between them: -600 across a panel 1920 wide gives 1320.
Node node(plat::Engine& e, const std::string& name, plat::GameObject& parent, glm::vec2 anchorMin,
          glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 sizeDelta, glm::vec2 anchored) {
    auto& go = e.createObject(name, &parent);
    auto& r = go.addComponent<plat::RectTransform>();
    r.setAnchors(anchorMin, anchorMax);
    r.setPivot(pivot);
    r.setSizeDelta(sizeDelta);
    r.setAnchoredPosition(anchored);
    return {go, r};
}

Node centred(plat::Engine& e, const std::string& name, plat::GameObject& parent, glm::vec2 size,
             glm::vec2 anchored = {0.0f, 0.0f}) {
    return node(e, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, anchored);
}

// Pass false for decoration lying over a button, so that touches go through to the graphic that is
// meant to take them.
plat::Image& picture(plat::GameObject& go, std::string sprite, bool takesTouches) {
    auto& img = go.addComponent<plat::Image>();
    img.setSprite(std::move(sprite));
    img.setRaycastTarget(takesTouches);
    return img;
}

plat::Text& label(plat::GameObject& go, float size) {
    auto& t = go.addComponent<plat::Text>();
    t.setFontSize(size);
    t.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    t.setRaycastTarget(false);
    return t;
}

// Event times are fractions of the clip, so the stamp falls at 0.5 / 0.8 = 0.625 and the finish at
// 1. Nothing here leads into "HandAnim"; it has to be started from outside, and the one transition
// takes it back to "Idle" at the clip's end.
std::shared_ptr<const plat::AnimatorController> handAnimController() {
    auto c = std::make_shared<plat::AnimatorController>();
    c->addState("Idle", 1.0f, true);
    c->addState("HandAnim", UIGamePlayBuilder::kHandClipDuration, false);
    c->addEvent("HandAnim",
                {UIGamePlayBuilder::kStampTime / UIGamePlayBuilder::kHandClipDuration, "handStamped", {}});
    c->addEvent("HandAnim", {1.0f, "handAnimFinished", {}});
    plat::AnimatorTransition back;
    back.from = "HandAnim";
    back.to = "Idle";
    back.exitTime = 1.0f;
    c->addTransition(back);
    return c;
}

// Builds one slot: an invisible touch area, a container with the card, pin, mark and hand, and a
// shade beside the container. Moving the container therefore leaves the touch area and the shade
// in place.
UIItemIcon& iconSlot(plat::Engine& e, plat::GameObject& content, int i,
                     const std::shared_ptr<const plat::AnimatorController>& anim) {
    const glm::vec2 size(UIGamePlayBuilder::kIconSize);
    Node slot = centred(e, "Icon" + std::to_string(i), content, size);
    auto& background = picture(slot.go, "", true);
    // Invisible through alpha rather than inactive, as it is the button's touch area for the whole
    // slot.
    background.setColor(plat::Color::white().withAlpha(0.0f));
    Node container = centred(e, "Container", slot.go, size);
    Node item = centred(e, "Item", container.go, size * 0.8f);
    // Offsets are from the slot's centre, whose edges lie 75 away. The pin reaches 65 + 15 = 80
    // and so sticks out 5 at the top, while the mark ends at 45 + 30 = 75, flush with the lower
    // right corner.
    Node pin = centred(e, "Pin", container.go, {30.0f, 30.0f}, {0.0f, 65.0f});
    Node mark = centred(e, "Mark", container.go, {60.0f, 60.0f}, {45.0f, -45.0f});
    Node hand = centred(e, "Hand", container.go, {80.0f, 80.0f}, {40.0f, 40.0f});
    // Created after the container, so it dims everything the container holds.
    Node dark = centred(e, "Dark", slot.go, size);

    auto& icon = slot.go.addComponent<UIItemIcon>();
    icon.container = &container.rect;
    icon.hand = &hand.rect;
    icon.itemImage = &picture(item.go, "", false);
    // The sprite names must be set before the pin and mark images below, which start from them.
    icon.pinRed = "pin_red";
    icon.pinGreen = "pin_green";
    icon.markActive = "mark_active";
    icon.markPassive = "mark_passive";
    icon.pinImage = &picture(pin.go, icon.pinRed, false);
    icon.markImage = &picture(mark.go, icon.markActive, false);
    picture(hand.go, "stamp_hand", false).setPicture("\u270B"); // a raised hand stamps the card
    auto& shade = picture(dark.go, "", false);
    shade.setColor(plat::Color{0.0f, 0.0f, 0.0f, 0.5f});
    icon.darkOverlay = &dark.go;
    // The slots share one controller, held as const; each has an animator of its own.
    icon.animator = &slot.go.addComponent<plat::Animator>(anim);
    auto& button = slot.go.addComponent<plat::Button>();
    button.setTargetGraphic(&background);
    button.clicked.bind(icon, "clicked");
    // Mark, hand and shade start hidden; the pin and the item image stay on.
    mark.go.setActive(false);
    hand.go.setActive(false);
    dark.go.setActive(false);
    return icon;
}

// The object's name doubles as its sprite name, so renaming a button also changes the sprite it
// asks for. The caller binds the click.
plat::Button& button(plat::Engine& e, const std::string& name, plat::GameObject& parent, glm::vec2 anchor,
                     glm::vec2 anchored, glm::vec2 size, const char* look) {
    Node n = node(e, name, parent, anchor, anchor, {0.5f, 0.5f}, size, anchored);
    auto& img = picture(n.go, name, true);
    img.setPicture(look);
    auto& b = n.go.addComponent<plat::Button>();
    b.setTargetGraphic(&img);
    return b;
}

} // namespace

// Returns the bar with its handles filled in, except hintsController. A slotCount of 0 or less
// gives an empty row, and a null camera leaves the canvas at its own scale and position.
UIGamePlay& UIGamePlayBuilder::build(plat::Engine& e, int slotCount, plat::Camera* uiCamera) {
    // Lives until build() returns, so it spans every object made and every field set below.
    plat::Engine::Batch batch(e);
    auto& root = e.createObject("UIGamePlay");
    auto& canvas = root.addComponent<plat::Canvas>();
    canvas.setSortingOrder(kSortingOrder);
    // Example: an orthographic size of 5 and a canvas 1080 high give 10 / 1080, about 0.00926
    // units a pixel, so the 200-pixel panel is about 1.85 units high.
    if (uiCamera) {
        // Canvas pixels to the interface camera's world units, centred on it.
        const float scale = 2.0f * uiCamera->orthographicSize() / canvas.size().y;
        const glm::vec3 camPos = uiCamera->transform().position();
        root.transform().setPosition({camPos.x, camPos.y, 0.0f});
        root.transform().setLocalScale({scale, scale, 1.0f});
    }
    auto& bar = root.addComponent<UIGamePlay>();

    // The goal icon sits behind the panel and rises out of it.
    Node goal = node(e, "LastItem", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {220.0f, 200.0f}, {0, 0});
    auto& goalImage = picture(goal.go, "goal_icon", true);
    // A child of the icon, so it travels up with it; handTopPos is where it waits above before
    // sliding down.
    Node goalHand = centred(e, "Hand", goal.go, {80.0f, 80.0f}, {60.0f, 0.0f});
    picture(goalHand.go, "pointing_hand", false).setPicture(kHandPicture);
    auto& lastItem = goal.go.addComponent<UIIconLastItem>();
    lastItem.tr = &goal.rect;
    lastItem.hand = &goalHand.rect;
    lastItem.handTopPos = 120.0f;
    auto& goalButton = goal.go.addComponent<plat::Button>();
    goalButton.setTargetGraphic(&goalImage);
    goalButton.clicked.bind(lastItem, "clicked");
    bar.lastItem = &lastItem;
    goal.go.setActive(false); // until the last-item show raises it

    // Stretched across the canvas with a fixed height. That height equals the goal icon's 200,
    // which is what hides the icon completely while it rests at y 0.
    Node panel =
        node(e, "BottomPanel", root, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, kPanelHeight}, {0, 0});
    picture(panel.go, "bottom_panel", true).setColor(kPanelColor);
    bar.bottomPanel = &panel.rect;

    auto& back =
        button(e, "BackButton", panel.go, {0.0f, 0.5f}, {90.0f, 0.0f}, {140.0f, 140.0f}, kBackPicture);
    back.clicked.bind(bar, "backClicked");
    bar.backButton = &back;

    // The icon row between the back button and the counters.
    Node scroll = node(e, "Scroll", panel.go, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-600.0f, -30.0f},
                       {-120.0f, 5.0f});
    // The area is the panel's width less 600, moved 120 left: 180 stay free on the left, where the
    // back button ends at 160, and 420 on the right.
    auto& scrollView = scroll.go.addComponent<plat::ScrollView>();
    scrollView.setHorizontal(true);
    scrollView.setVertical(false);
    Node content =
        node(e, "Content", scroll.go, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0, 0});
    // The content is still zero wide here and its icons all lie at its centre; no icon is given a
    // place of its own in this function.
    scrollView.setContent(&content.rect);
    const auto anim = handAnimController();
    for (int i = 0; i < slotCount; ++i) {
        // Pushed in index order, because itemIcon(i) looks a slot up by its position in this list.
        bar.uiItems.emplace_back(&iconSlot(e, content.go, i, anim));
    }
    Node barNode = node(e, "Scrollbar", panel.go, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {-600.0f, 12.0f},
                        {-120.0f, 4.0f});
    picture(barNode.go, "scrollbar", true);
    // Same width and shift as the scroll area, so the two line up. It fills 4 to 16 above the
    // panel's bottom, and the icons' area begins at 20.
    auto& scrollbar = barNode.go.addComponent<plat::Scrollbar>();
    scrollbar.setVertical(false);
    Node handle = node(e, "Handle", barNode.go, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    picture(handle.go, "scrollbar_handle", false);
    scrollbar.setHandle(&handle.rect);
    bar.bar = &scrollbar;
    // Added last, once the view and the scroll bar it refers to exist.
    auto& row = content.go.addComponent<UIItemsRow>();
    row.scrollView = &scrollView;
    row.scrollbar = &scrollbar;
    row.spacing = kIconSpacing;

    // Counters and buttons on the right.
    Node hints = node(e, "HintsCount", panel.go, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {80.0f, 50.0f},
                      {-360.0f, 40.0f});
    bar.hintsCountText = &label(hints.go, 36.0f);
    Node bulb = node(e, "HintIcon", panel.go, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {50.0f, 50.0f},
                     {-420.0f, 40.0f});
    picture(bulb.go, "hint_icon", false).setPicture(kHintPicture);
    Node skipIcon = node(e, "SkipMarketIcon", panel.go, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f},
                         {70.0f, 70.0f}, {-360.0f, -40.0f});
    picture(skipIcon.go, "skip_icon", false).setColor(kBadgeColor);
    bar.skipMarketIcon = &skipIcon.rect;
    // A child of the badge, so the count moves with it.
    Node skips = centred(e, "SkipCount", skipIcon.go, {60.0f, 40.0f});
    bar.skipCountText = &label(skips.go, 30.0f);
    bar.marketButton =
        &button(e, "MarketButton", panel.go, {1.0f, 0.5f}, {-250.0f, 40.0f}, {90.0f, 70.0f}, kMarketPicture);
    bar.marketButton->clicked.bind(bar, "openMarket");
    bar.skipMarketButton = &button(e, "SkipMarketButton", panel.go, {1.0f, 0.5f}, {-250.0f, -40.0f},
                                   {90.0f, 70.0f}, kSkipPicture);
    bar.skipMarketButton->clicked.bind(bar, "openMarket"); // skips are bought in the market too
    bar.settingsButton = &button(e, "SettingsButton", panel.go, {1.0f, 0.5f}, {-100.0f, 0.0f},
                                 {120.0f, 120.0f}, kSettingsPicture);
    bar.settingsButton->clicked.bind(bar, "settingsClicked");

    // The goal's caption, in the bar under the risen card (the found cards have flown out by
    // then), drawn over the panel: never hidden by it, never over the scene.
    Node plate = node(e, "GoalCaption", panel.go, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {320.0f, 64.0f},
                      {0.0f, 22.0f});
    picture(plate.go, "goal_caption", false).setColor(kCaptionPlateColor);
    Node caption = centred(e, "Caption", plate.go, {300.0f, 60.0f});
    lastItem.findClueText = &label(caption.go, 28.0f);
    // The caption hangs under the panel, not under the goal icon, so activating the icon doesn't
    // show it; the icon needs this handle to switch it.
    lastItem.caption = &plate.go;
    plate.go.setActive(false);

    // The last-item show's swinging hand and papers.
    Node circling = node(e, "HandCircling", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {120.0f, 120.0f},
                         {0.0f, 260.0f});
    picture(circling.go, "circling_hand", false).setPicture(kHandPicture);
    bar.handCircling = &circling.rect;
    circling.go.setActive(false);
    // Equal and opposite, so the swing reaches equally far to both sides of zero.
    bar.handStartRotation = 40.0f;
    bar.handEndRotation = -40.0f;
    auto papersData = std::make_shared<plat::SkeletonData>();
    // The data holds just a name and a length; whoever plays the papers must use this same name.
    papersData->addAnimation("animation", kPapersDuration);
    Node papers = node(e, "Papers", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {600.0f, 300.0f},
                       {0.0f, kPanelHeight});
    auto& skeleton = papers.go.addComponent<plat::SkeletonAnimation>(papersData);
    skeleton.setScreenSpace(true);
    // Repeats the size of the rect above; change both together.
    skeleton.setSize({600.0f, 300.0f});
    skeleton.setPicture("\U0001F4C4"); // a page
    bar.papersSkAnim = &skeleton;
    papers.go.setActive(false);
    return bar;
}

} // namespace game

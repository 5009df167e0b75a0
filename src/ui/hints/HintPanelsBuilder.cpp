/*
 * Builds the hint widgets in code and wires them to one controller. build makes the controller,
 * then the click catcher and three panels under the bar's object, fills in the handles that tie
 * them together, sorts their draw order and leaves the panels and the catcher switched off. The
 * panel and offer templates hold the shared layout, so a panel class only has to supply the fields
 * and click methods they name. UIGamePlay::Init subscribes to the controller it finds in the bar,
 * so build has to run before Init.
 */
#include "ui/hints/HintPanelsBuilder.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/DialogAssets.h"
#include "ui/hints/HintButtonPanel.h"
#include "ui/hints/HintMarketPanel.h"
#include "ui/hints/HintsController.h"
#include "ui/hints/HintShownPanel.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/market/RewardedAdButtonBuilder.h"
#include "ui/menus/CaptionButton.h"

#include <string>

namespace game {

namespace {

constexpr plat::Color kPanelColor{0.25f, 0.2f, 0.15f, 1.0f};
constexpr const char* kHintPicture = "\U0001F4A1"; // light bulb
constexpr const char* kAdPicture = "\U0001F4FA";   // television
// Content sits in the part above the bar: the panel's lowest 20 px stay behind it.
constexpr float kContentY = 10.0f;

// Positions are relative to the object's anchors. The callers here count x from the panel's
// centre, so half the panel width to the left, -410, is its left edge.
plat::RectTransform& place(plat::GameObject& go, glm::vec2 size, glm::vec2 pos) {
    auto& rt = plat::RectTransform::of(go);
    rt.setSize(size);
    rt.setAnchoredPosition(pos);
    return rt;
}

plat::Text& text(plat::Engine& e, plat::GameObject& parent, const std::string& name, const std::string& words,
                 glm::vec2 size, glm::vec2 pos) {
    auto& go = e.createObject(name, &parent);
    auto& t = go.addComponent<plat::Text>();
    t.setText(words);
    t.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    t.setWrap(true);
    // A long hint shrinks to fit its box, within the same font limits as the caption buttons.
    t.setBestFit(true, CaptionButton::kMinFontSize, CaptionButton::kMaxFontSize);
    // Lets a touch on the words through to the panel's body, whose button closes the panel.
    t.setRaycastTarget(false);
    place(go, size, pos);
    return t;
}

plat::Image& picture(plat::Engine& e, plat::GameObject& parent, const std::string& name, const char* look,
                     glm::vec2 size, glm::vec2 pos) {
    auto& go = e.createObject(name, &parent);
    auto& img = go.addComponent<plat::Image>();
    img.setPicture(look);
    img.setRaycastTarget(false);
    place(go, size, pos);
    return img;
}

// The panel's body, anchored at the bar's bottom centre by its own bottom edge; its own button
// closes it.
template <class T>
T& panel(plat::Engine& e, plat::GameObject& root, const std::string& name, UIGamePlay& bar) {
    auto& go = e.createObject(name, &root);
    auto& rt = plat::RectTransform::of(go);
    // With both anchors on one point, the size delta below is the plain size, 820 by 240.
    rt.setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rt.setPivot({0.5f, 0.0f});
    rt.setSizeDelta({HintPanelsBuilder::kPanelWidth, HintPanelsBuilder::kPanelHeight});
    rt.setAnchoredPosition({0.0f, 0.0f});
    auto& body = go.addComponent<plat::Image>();
    body.setColor(kPanelColor);
    body.setCornerRadius(36.0f);
    auto& p = go.addComponent<T>();
    p.tr = &rt;
    p.bottomPanel = bar.bottomPanel;
    auto& own = go.addComponent<plat::Button>();
    own.setTargetGraphic(&body);
    // The click handler keeps a handle and looks the panel up at click time, so it holds no raw
    // pointer that could outlive the panel.
    plat::Handle<T> ref(&p);
    own.onClick.add([ref] {
        if (T* t = ref.get()) {
            t->onPanelClicked();
        }
    });
    return p;
}

// Leaves 260 of the panel's 820 units free: the button is 560 wide and, centred at 100, reaches
// from -180 to 380, inside the half-width of 410.
constexpr float kTextWidth = HintPanelsBuilder::kPanelWidth - 260.0f;

// References to components that live in the scene, used only while build fills in the panel's
// fields.
struct Offer {
    plat::Text& amount;
    plat::Button& button;
};

// What a panel offers: its picture, the amount beside it and the button that takes it.
template <class T>
Offer offer(plat::Engine& e, T& p, const std::string& iconName, const char* look,
            const std::string& buttonName, const std::string& caption, void (T::*onClick)()) {
    // The left edge is at -410. The 90 wide picture is centred at -320 and covers -365 to -275;
    // the 60 wide amount at -240 covers -270 to -210, clear of the button that begins at -180.
    const float left = -HintPanelsBuilder::kPanelWidth * 0.5f;
    picture(e, p.gameObject(), iconName, look, {90.0f, 90.0f}, {left + 90.0f, kContentY});
    plat::Text& amount = text(e, p.gameObject(), "Amount", "1", {60.0f, 60.0f}, {left + 170.0f, kContentY});
    plat::Button& b = CaptionButton::build(e, p.gameObject(), buttonName, caption, {kTextWidth, 130.0f});
    place(b.gameObject(), {kTextWidth, 130.0f}, {100.0f, kContentY});
    plat::Handle<T> ref(&p);
    b.onClick.add([ref, onClick] {
        if (T* t = ref.get()) {
            (t->*onClick)();
        }
    });
    return {amount, b};
}

} // namespace

HintsController& HintPanelsBuilder::build(plat::Engine& e, UIGamePlay& bar) {
    plat::Engine::Batch batch(e);
    plat::GameObject& root = bar.gameObject();
    // Made without a parent, so switching the bar's object off does not switch the controller off
    // with it.
    auto& controller = e.createObject("HintsController").addComponent<HintsController>();
    plat::Handle<HintsController> ref(&controller);

    // Behind the bar: a touch anywhere above it closes the panel, a touch on another icon opens
    // that icon's panel.
    auto& catcherGo = e.createObject("OutsideClickToCloseHint", &root);
    auto& catcherRt = plat::RectTransform::of(catcherGo);
    // Stretched anchors with no size delta make the catcher as large as the bar's object.
    catcherRt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    catcherRt.setSizeDelta({0.0f, 0.0f});
    auto& catcherImage = catcherGo.addComponent<plat::Image>();
    // Alpha 0 makes the image invisible, yet it is still the graphic the button is touched on.
    catcherImage.setColor({0.0f, 0.0f, 0.0f, 0.0f});
    auto& catcher = catcherGo.addComponent<plat::Button>();
    catcher.setTargetGraphic(&catcherImage);
    catcher.onClick.add([ref] {
        if (HintsController* c = ref.get()) {
            c->CloseCurrentPanel();
        }
    });
    controller.outsideClickToCloseHintBtn = &catcher;

    auto& use = panel<HintButtonPanel>(e, root, "HintButtonPanel", bar);
    Offer useOffer = offer(e, use, "HintIcon", kHintPicture, "UseHintButton",
                           dialogText("button_use_hint", "Use a hint"), &HintButtonPanel::hintBtnClicked);
    use.hintCountText = &useOffer.amount;
    controller.hintButtonPanel = &use;

    // This panel has no offer: its picture and text start empty, and the controller sets both
    // before it shows the panel.
    auto& shown = panel<HintShownPanel>(e, root, "HintShownPanel", bar);
    shown.itemImage = &picture(e, shown.gameObject(), "ItemPicture", "", {150.0f, 150.0f},
                               {-kPanelWidth * 0.5f + 110.0f, kContentY});
    shown.hintText =
        &text(e, shown.gameObject(), "HintText", "", {kTextWidth + 20.0f, 190.0f}, {100.0f, kContentY});
    controller.hintShownPanel = &shown;

    auto& market = panel<HintMarketPanel>(e, root, "HintMarketPanel", bar);
    Offer adOffer =
        offer(e, market, "AdIcon", kAdPicture, "FreeHintButton",
              dialogText("button_free_hint", "Watch an ad for a hint"), &HintMarketPanel::adClicked);
    market.freeText = &adOffer.amount;
    market.freeBtn = &adOffer.button;
    RewardedAdButtonBuilder::build(e, adOffer.button);
    controller.hintMarketPanel = &market;

    // Just under the bar's panel, which covers them until they rise, and over the goal icon that
    // rises from the same place, so an open panel's buttons stay on top.
    catcherGo.transform().setAsFirstSibling();
    if (plat::RectTransform* barPanel = bar.bottomPanel.get()) {
        for (HintPanelBase* p : {static_cast<HintPanelBase*>(&use), static_cast<HintPanelBase*>(&shown),
                                 static_cast<HintPanelBase*>(&market)}) {
            // Taking the bar panel's index puts a panel directly before it and pushes the bar
            // panel up by one, so the index is read again each time. With the bar panel at 3, the
            // panels land at 3, 4 and 5 and the bar panel ends at 6.
            p->transform().setSiblingIndex(barPanel->transform().siblingIndex());
        }
    }
    for (HintPanelBase* p : {static_cast<HintPanelBase*>(&use), static_cast<HintPanelBase*>(&shown),
                             static_cast<HintPanelBase*>(&market)}) {
        p->gameObject().setActive(false);
    }
    // Left on, the invisible catcher would take touches meant for the playfield before a panel is
    // open.
    catcherGo.setActive(false);
    bar.hintsController = &controller;
    return controller;
}

} // namespace game

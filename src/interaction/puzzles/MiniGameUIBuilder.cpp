/*
 * Assembles the puzzle strip from code: one parent object with the MiniGameUI component, three
 * buttons in a row and a skip offer panel with a button of its own. The strip is switched off
 * while it is being filled, then switched on as the last step, so that onEnabled finds its handles
 * set and closes the offer panel. Small helpers make the plates, pictures and texts, all on one
 * sorting layer, and their sorting order decides what covers what.
 */
#include "interaction/puzzles/MiniGameUIBuilder.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextMesh.h"

namespace game::MiniGameUIBuilder {

namespace {

constexpr const char* kLayer = "VeryTop";
// Button centres lie 1.5 apart and plates are 1.1 wide, which leaves 0.4 between neighbours.
constexpr float kButton = 1.1f;
constexpr float kGap = 1.5f;

plat::SpriteRenderer& sprite(plat::GameObject& go, const char* picture, glm::vec2 size, plat::Color color,
                             int order) {
    plat::Sprite s;
    s.name = go.name();
    s.picture = picture;
    // Sprite sizes are 100 times the size passed in, so the 1.1 plate becomes 110. The collider in
    // button() takes 1.1 unscaled.
    s.size = size * 100.0f;
    s.color = color;
    auto& r = go.addComponent<plat::SpriteRenderer>(s);
    r.setSortingLayerName(kLayer);
    r.setSortingOrder(order);
    return r;
}

// A round-ish plate with its picture on top; a press on the plate raises the catcher's event.
ClickCatcher& button(plat::Engine& e, plat::GameObject& parent, const std::string& name, const char* picture,
                     glm::vec2 pos, MiniGameUI& ui, const char* operation) {
    auto& go = e.createObject(name, &parent);
    go.transform().setLocalPosition({pos, 0.0f});
    // Drawing order within a button is plate 40, icon 41, ad sign 42, text 43. A new part needs a
    // number that fits this stack.
    sprite(go, "", {kButton, kButton}, {0.96f, 0.92f, 0.8f, 1.0f}, 40);
    go.addComponent<plat::BoxCollider2D>().setSize({kButton, kButton});
    auto& catcher = go.addComponent<ClickCatcher>();
    catcher.changeDisableStateColor = true;
    catcher.disableStateColor = {0.6f, 0.6f, 0.6f, 1.0f};
    // The operation is found by name, so it must be one of the strings MiniGameUI registers.
    catcher.OnClicked.bind(ui, operation);
    auto& icon = e.createObject(name + "Icon", &go);
    sprite(icon, picture, {kButton * 0.75f, kButton * 0.75f}, plat::Color::white(), 41);
    return catcher;
}

plat::TextMesh& text(plat::Engine& e, plat::GameObject& parent, const std::string& name, glm::vec2 pos) {
    auto& go = e.createObject(name, &parent);
    go.transform().setLocalPosition({pos, 0.0f});
    auto& t = go.addComponent<plat::TextMesh>();
    t.setFontSize(0.35f);
    t.setColor({0.15f, 0.1f, 0.05f, 1.0f});
    t.setSortingLayerName(kLayer);
    t.setSortingOrder(43);
    return t;
}

} // namespace

MiniGameUI& build(plat::Engine& e, plat::GameObject& parent, const std::string& miniGameName,
                  LocName locationName, glm::vec2 stripCentre) {
    auto& strip = e.createObject("MiniGameUI", &parent);
    strip.setActive(false); // enabled once its references are set
    strip.transform().setLocalPosition({stripCentre, 0.0f});
    auto& ui = strip.addComponent<MiniGameUI>();
    ui.miniGameName = miniGameName;
    ui.locationName = locationName;

    auto& hint = button(e, strip, "MiniGameHintButton", "\U0001F4A1", {-kGap, 0.0f}, ui, "hintClicked");
    ui.hintCountTxt = &text(e, hint.gameObject(), "HintCount", {0.38f, -0.36f});
    // The sign sits almost exactly where the price text does. They do not clash because
    // UpdateHintState shows one or the other.
    auto& hintAd = e.createObject("AdSignHint", &hint.gameObject());
    hintAd.transform().setLocalPosition({0.36f, -0.34f, 0.0f});
    ui.adSignHint = &sprite(hintAd, "\U0001F3AC", {0.42f, 0.42f}, plat::Color::white(), 42);

    auto& skip = button(e, strip, "MiniGameSkipButton", "\u23ED\uFE0F", {0.0f, 0.0f}, ui, "skipClicked");
    ui.skipBtn = &skip;
    auto& skipAd = e.createObject("AdSignSkip", &skip.gameObject());
    skipAd.transform().setLocalPosition({0.36f, -0.34f, 0.0f});
    ui.adSignSkip = &sprite(skipAd, "\U0001F3AC", {0.42f, 0.42f}, plat::Color::white(), 42);

    // Despite its name, restartHint holds the restart button. The puzzle can switch off this one
    // and skipBtn; no handle is kept for the hint button.
    ui.restartHint =
        &button(e, strip, "MiniGameRestartButton", "\U0001F504", {kGap, 0.0f}, ui, "restartClicked");

    // The offer slides between these two heights above the skip button.
    auto& bottom = e.createObject("BottomSkipPanelPos", &strip);
    bottom.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    auto& top = e.createObject("TopSkipPanelPos", &strip);
    top.transform().setLocalPosition({0.0f, kGap, 0.0f});
    ui.bottomSkipPanelPos = &bottom;
    ui.topSkipPanelPos = &top;
    // The panel is a child of the strip, as both markers are, so their local heights can be used
    // directly as tween targets.
    auto& offer = e.createObject("SkipOfferPanel", &strip);
    ui.skipOfferPanel = &offer;
    auto& rewarded = button(e, offer, "MiniGameRewardedSkipButton", "\U0001F3AC", {0.0f, 0.0f}, ui,
                            "RewardedForSkipClicked");
    ui.rewardedBtn = &rewarded;
    ui.valueRewarded = &text(e, rewarded.gameObject(), "RewardedValue", {0.32f, -0.36f});
    strip.setActive(true);
    return ui;
}

} // namespace game::MiniGameUIBuilder

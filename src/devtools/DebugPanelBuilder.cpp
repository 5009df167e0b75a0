/*
 * Builds the developer interface in code: a panel under the given screen and a canvas with two
 * lists under the map menu. build puts a DebugController on the hidden button's object, connects
 * the button and both toggles to it, and leaves the panel and the canvas inactive. The helpers
 * above it each create or place one widget.
 */
#include "devtools/DebugPanelBuilder.h"

#include "devtools/DebugController.h"
#include "devtools/LocationsListsDebug.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/map/MapMenu.h"

#include <string>

namespace game {

namespace {

constexpr plat::Color kPanelColor{0.1f, 0.1f, 0.12f, 0.92f};
constexpr plat::Color kFieldColor{0.93f, 0.93f, 0.9f, 1.0f};
constexpr plat::Color kInk{0.08f, 0.08f, 0.1f, 1.0f};
constexpr glm::vec2 kListSize{420.0f, 64.0f};
constexpr float kItemHeight = 34.0f;

// One point serves as both anchors, so the rectangle keeps a fixed size instead of stretching with
// its parent.
plat::RectTransform& place(plat::GameObject& go, glm::vec2 anchor, glm::vec2 size, glm::vec2 pos) {
    auto& rt = plat::RectTransform::of(go);
    rt.setAnchors(anchor, anchor);
    rt.setSize(size);
    rt.setAnchoredPosition(pos);
    return rt;
}

plat::Text& text(plat::Engine& e, plat::GameObject& parent, const std::string& words, glm::vec2 size,
                 glm::vec2 pos, plat::Color color) {
    auto& go = e.createObject("Label", &parent);
    auto& t = go.addComponent<plat::Text>();
    t.setText(words);
    t.setColor(color);
    t.setAlignment(plat::HorizontalAlignment::Left, plat::VerticalAlignment::Middle);
    t.setBestFit(true, 14.0f, 30.0f);
    // Labels lie over clickable fields such as a dropdown's, so they must not catch the pointer
    // themselves.
    t.setRaycastTarget(false);
    t.setFollowsLanguageDirection(false); // developer text
    place(go, {0.5f, 0.5f}, size, pos);
    return t;
}

// y is the row's offset from the panel's centre. The label is a child of the panel, not of the
// box, so it isn't part of the toggle's own object.
plat::Toggle& toggle(plat::Engine& e, plat::GameObject& panel, const char* name, const char* words, float y) {
    auto& go = e.createObject(name, &panel);
    go.addComponent<plat::Image>().setColor(kFieldColor);
    place(go, {0.5f, 0.5f}, {64.0f, 64.0f}, {-200.0f, y});
    auto& checkGo = e.createObject("Check", &go);
    auto& check = checkGo.addComponent<plat::Image>();
    check.setPicture("\u2714\uFE0F"); // a tick
    check.setRaycastTarget(false);
    place(checkGo, {0.5f, 0.5f}, {52.0f, 52.0f}, {0.0f, 0.0f});
    auto& t = go.addComponent<plat::Toggle>();
    // The tick is the toggle's graphic; the field behind it stays visible in both states.
    t.setGraphic(&check);
    text(e, panel, words, {380.0f, 60.0f}, {60.0f, y}, plat::Color::white());
    return t;
}

plat::Dropdown& dropdown(plat::Engine& e, plat::GameObject& parent, const char* name, glm::vec2 pos) {
    auto& go = e.createObject(name, &parent);
    go.addComponent<plat::Image>().setColor(kFieldColor);
    place(go, {0.5f, 1.0f}, kListSize, pos);
    auto& dd = go.addComponent<plat::Dropdown>();
    // The caption is smaller than the field, 396 by 56 inside 420 by 64, which leaves a margin
    // around the text.
    auto& caption = text(e, go, "", kListSize - glm::vec2(24.0f, 8.0f), {0.0f, 0.0f}, kInk);
    dd.setCaptionText(&caption);
    dd.setItemHeight(kItemHeight);
    return dd;
}

} // namespace

void DebugPanelBuilder::build(plat::Engine& e, plat::GameObject& screen, plat::Button& hidden,
                              MapMenu& menu) {
    auto& panelGo = e.createObject("DebugPanel", &screen);
    panelGo.addComponent<plat::Image>().setColor(kPanelColor);
    place(panelGo, {0.0f, 0.0f}, {560.0f, 220.0f}, {320.0f, 150.0f});
    // The controller sits on the button, not on the panel, so closing the panel doesn't deactivate
    // the object that counts the taps. That makes the panel handle below necessary: without it,
    // UpdateDebugPanel would switch the button's own object off.
    auto& controller = hidden.gameObject().addComponent<DebugController>();
    controller.panel = &panelGo;
    controller.showAreaToggle = &toggle(e, panelGo, "ShowAreaToggle", "Placing areas", 50.0f);
    controller.showColliderToggle = &toggle(e, panelGo, "ShowColliderToggle", "Colliders", -50.0f);
    // The handlers capture a handle and test it, so an event that arrives after the controller is
    // gone does nothing.
    plat::Handle<DebugController> ref(&controller);
    hidden.onClick.add([ref] {
        if (ref) {
            ref->OnDebugConsoleBtnClicked();
        }
    });
    controller.showAreaToggle->onValueChanged.add([ref](bool on) {
        if (ref) {
            ref->OnDrawAreaSelected(on);
        }
    });
    controller.showColliderToggle->onValueChanged.add([ref](bool on) {
        if (ref) {
            ref->OnShowCollidersSelected(on);
        }
    });
    // Starts closed, in step with a tap counter of 0.
    panelGo.setActive(false);

    // The map screen's lists, shown by the map menu while debugging is on.
    auto& canvasGo = e.createObject("DebugCanvas", &menu.gameObject());
    auto& canvasRt = plat::RectTransform::of(canvasGo);
    // Anchors at opposite corners with no size delta make the canvas fill its parent.
    canvasRt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    canvasRt.setSizeDelta({0.0f, 0.0f});
    auto& lists = canvasGo.addComponent<LocationsListsDebug>();
    // Both lists hang from the top centre. Their positions are 460 apart and each is 420 wide,
    // which leaves a gap of 40.
    lists.mapsDropdown = &dropdown(e, canvasGo, "MapsDropdown", {-230.0f, -60.0f});
    lists.locationsDropdown = &dropdown(e, canvasGo, "LocationsDropdown", {230.0f, -60.0f});
    menu.debugCanvas = &canvasGo;
    canvasGo.setActive(false);
}

} // namespace game

/*
 * Builds a button from two objects: a coloured panel that takes the touches and a "Label" child
 * that carries the caption. buildAt makes the same button and then moves its anchors and position.
 * captionOf finds the text again by the child's name, so that name has to stay the same in both
 * places.
 */
#include "ui/menus/CaptionButton.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
constexpr plat::Color kPanel{0.95f, 0.78f, 0.3f, 1.0f};
constexpr plat::Color kCaption{0.12f, 0.08f, 0.03f, 1.0f};
constexpr float kPadding = 0.1f; // of the panel's height, on every side
} // namespace

plat::Button& CaptionButton::build(plat::Engine& e, plat::GameObject& parent, const std::string& name,
                                   const std::string& caption, glm::vec2 size) {
    auto& go = e.createObject(name, &parent);
    auto& panel = go.addComponent<plat::Image>();
    panel.setColor(kPanel);
    // The corner radius follows the height: 25 for a button 100 high.
    panel.setCornerRadius(size.y * 0.25f);
    plat::RectTransform::of(go).setSize(size);

    auto& labelGo = e.createObject("Label", &go);
    auto& text = labelGo.addComponent<plat::Text>();
    text.setText(caption);
    text.setColor(kCaption);
    text.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    text.setBestFit(true, kMinFontSize, kMaxFontSize);
    // The label lies over the panel, so it must let touches through to the graphic the button
    // uses.
    text.setRaycastTarget(false);
    auto& rt = plat::RectTransform::of(labelGo);
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    const float pad = size.y * kPadding;
    // With the anchors at opposite corners the delta is relative to the panel: on one of 300 by
    // 100 the padding is 10 and the label gets 280 by 80.
    rt.setSizeDelta({-2.0f * pad, -2.0f * pad});
    rt.setAnchoredPosition({0.0f, 0.0f});

    auto& button = go.addComponent<plat::Button>();
    button.setTargetGraphic(&panel);
    // A disabled button greys its panel but keeps it opaque, so its caption stays readable.
    button.setColors(plat::Color::white(), {0.78f, 0.78f, 0.78f, 1.0f}, {0.7f, 0.7f, 0.7f, 1.0f});
    return button;
}

// Gives null when the button has no child of that name or the child has no Text, so callers have
// to test the result.
plat::Text* CaptionButton::captionOf(plat::Button& button) {
    plat::Transform* label = button.gameObject().transform().find("Label");
    return label ? label->gameObject().getComponent<plat::Text>() : nullptr;
}

plat::Button& CaptionButton::buildAt(plat::Engine& e, plat::GameObject& parent, const std::string& name,
                                     const std::string& caption, glm::vec2 size, glm::vec2 anchor,
                                     glm::vec2 pos) {
    plat::Button& b = build(e, parent, name, caption, size);
    auto& rt = plat::RectTransform::of(b.gameObject());
    // Equal anchors form a single point, so the button does not stretch with its parent. With
    // anchor {0.5, 0} and pos {0, 40} it sits 40 above the middle of the parent's foot.
    rt.setAnchors(anchor, anchor);
    rt.setAnchoredPosition(pos);
    return b;
}

} // namespace game

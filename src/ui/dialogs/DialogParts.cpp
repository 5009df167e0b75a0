/*
 * Creates the shared building blocks of the dialogs: a full-screen frame, labels and captioned
 * buttons, placed by anchored position and size. frameParts does the work that needs no dialog
 * type and returns raw pointers, which the frame template in the header wires into the dialog
 * component. Words are looked up once when a widget is built, and localized adds the component
 * that lets them follow the language afterwards.
 */
#include "ui/dialogs/DialogParts.h"

#include "ui/locale/LocalizedText.h"
#include "ui/menus/CaptionButton.h"

namespace game::DialogParts {

// Anchors at the parent's two corners with a zero size delta make the rectangle equal to its
// parent's, whatever size that has or later takes.
void stretch(plat::RectTransform& rt) {
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.setSizeDelta({0.0f, 0.0f});
    rt.setAnchoredPosition({0.0f, 0.0f});
}

plat::Text& label(plat::Engine& e, plat::GameObject& parent, const std::string& name,
                  const std::string& words, glm::vec2 pos, glm::vec2 size) {
    auto& go = e.createObject(name, &parent);
    auto& text = go.addComponent<plat::Text>();
    text.setText(words);
    text.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    text.setWrap(true);
    // The font size is fitted to the box within the caption buttons' limits, so longer
    // translations shrink before they overflow.
    text.setBestFit(true, CaptionButton::kMinFontSize, CaptionButton::kMaxFontSize);
    // Labels let presses through to whatever lies behind them.
    text.setRaycastTarget(false);
    auto& rt = plat::RectTransform::of(go);
    rt.setSize(size);
    rt.setAnchoredPosition(pos);
    return text;
}

// The caption gets its words twice over: dialogText gives the text for now, and localized keeps
// the entry and the English words for later changes. A button without a caption skips the second
// step. The position is set here because CaptionButton::build is given only a size.
plat::Button& button(plat::Engine& e, plat::GameObject& parent, const std::string& name, glm::vec2 pos,
                     std::function<void()> onClick, const char* labelEntry, const char* englishLabel,
                     glm::vec2 size) {
    plat::Button& b = CaptionButton::build(e, parent, name, dialogText(labelEntry, englishLabel), size);
    if (plat::Text* caption = CaptionButton::captionOf(b)) {
        localized(*caption, labelEntry, englishLabel);
    }
    plat::RectTransform::of(b.gameObject()).setAnchoredPosition(pos);
    b.onClick.add(std::move(onClick));
    return b;
}

// Doesn't set any text itself, which is why callers pass words from dialogText first. Returns the
// same text so that calls can be nested.
plat::Text& localized(plat::Text& text, const char* entry, const char* english) {
    auto& l = text.gameObject().addComponent<LocalizedText>();
    l.table = "Dialogs";
    l.entry = entry;
    l.english = english;
    return text;
}

Frame frameParts(plat::Engine& e, const std::string& key, const char* titleEntry, const char* englishTitle,
                 glm::vec2 panelSize) {
    auto& root = e.createObject(key);
    // One sorting order for every frame built here, so two open dialogs are not told apart by it.
    root.addComponent<plat::Canvas>().setSortingOrder(kDialogSortingOrder);
    stretch(plat::RectTransform::of(root));
    auto& dark = e.createObject("Dark", &root);
    auto& darkImage = dark.addComponent<plat::Image>();
    // Starts fully clear, the same state show resets it to before fading it in.
    darkImage.setColor({0.0f, 0.0f, 0.0f, 0.0f});
    stretch(plat::RectTransform::of(dark));
    auto& panel = e.createObject("Panel", &root);
    auto& panelImage = panel.addComponent<plat::Image>();
    panelImage.setColor({0.25f, 0.2f, 0.15f, 1.0f});
    panelImage.setCornerRadius(36.0f);
    plat::RectTransform::of(panel).setSize(panelSize);
    // The title bar across the panel's top, the close button at its end.
    auto& bar = e.createObject("TitleBar", &panel);
    auto& barImage = bar.addComponent<plat::Image>();
    barImage.setColor({0.14f, 0.1f, 0.07f, 1.0f});
    barImage.setCornerRadius(36.0f);
    barImage.setRaycastTarget(false);
    auto& barRt = plat::RectTransform::of(bar);
    barRt.setSize({panelSize.x, kTitleBarHeight});
    // Puts the bar's upper edge on the panel's: for the default 760 high panel, (760 - 110) / 2 =
    // 325, and 325 + 55 = 380, half the panel's height.
    barRt.setAnchoredPosition({0.0f, (panelSize.y - kTitleBarHeight) * 0.5f});
    // The title leaves room for the close button: on a 1000 wide panel it is 1000 - 192 - 60 = 748
    // wide and moved 48 to the left.
    localized(label(e, bar, "Title", dialogText(titleEntry, englishTitle), {-kCloseSize * 0.5f, 0.0f},
                    {panelSize.x - 2.0f * kCloseSize - 60.0f, kTitleBarHeight - 20.0f}),
              titleEntry, englishTitle);
    // A clear full-screen image that takes presses while active. It is made after the panel, under
    // the same root, and starts switched off; show and hide switch it on while the panel moves.
    auto& blocker = e.createObject("RaycastBlocker", &root);
    blocker.addComponent<plat::Image>().setColor({0.0f, 0.0f, 0.0f, 0.0f});
    stretch(plat::RectTransform::of(blocker));
    blocker.setActive(false);
    // The root object owns the parts; the pointers are only for wiring up the dialog right after
    // this call.
    return {&root, &panel, &darkImage, &blocker};
}

} // namespace game::DialogParts

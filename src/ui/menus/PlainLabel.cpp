/*
 * Builds one centred, touch-transparent text object under a parent and returns its text component
 * for further styling.
 */
#include "ui/menus/PlainLabel.h"

#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

plat::Text& PlainLabel::build(plat::Engine& e, plat::GameObject& parent, const char* name,
                              const std::string& words, glm::vec2 size, glm::vec2 pos, float maxSize) {
    auto& go = e.createObject(name, &parent);
    auto& text = go.addComponent<plat::Text>();
    text.setText(words);
    text.setAlignment(plat::HorizontalAlignment::Center, plat::VerticalAlignment::Middle);
    // The font size is fitted between kMinFontSize and maxSize, so maxSize should not be below 18.
    text.setBestFit(true, kMinFontSize, maxSize);
    text.setRaycastTarget(false);
    auto& rt = plat::RectTransform::of(go);
    rt.setSize(size);
    rt.setAnchoredPosition(pos);
    return text;
}

} // namespace game

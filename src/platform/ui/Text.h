#pragma once

#include "platform/text/TextLayout.h"
#include "platform/text/TextSettings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <optional>
#include <string>

namespace plat {

// Interface text: laid out in its rectangle (canvas pixels) with rich text, wrapping, alignment,
// best fit and right-to-left support. Character queries are in the object's local space (origin
// at the pivot, y up) by UTF-16 unit of the text without tags. maxVisibleCharacters limits the
// units drawn, for typing effects.
class Text : public Graphic {
public:
    static constexpr int kAllCharacters = 99999;

    const std::string& text() const { return settings_.text; }
    void setText(std::string text);
    const std::string& font() const { return settings_.font; }
    void setFont(std::string name);
    float fontSize() const { return settings_.fontSize; }
    void setFontSize(float size); // positive and finite, else turned away
    HorizontalAlignment horizontalAlignment() const { return settings_.horizontal; }
    VerticalAlignment verticalAlignment() const { return settings_.vertical; }
    void setAlignment(HorizontalAlignment h, VerticalAlignment v);
    bool wrap() const { return settings_.wrap; }
    void setWrap(bool on) { settings_.wrap = on; }
    float lineSpacing() const { return settings_.lineSpacing; }
    void setLineSpacing(float s);
    bool richText() const { return settings_.richText; }
    void setRichText(bool on) { settings_.richText = on; }
    bool rightToLeft() const { return settings_.rightToLeft; }
    void setRightToLeft(bool on) { settings_.rightToLeft = on; }
    // On (the default): right to left whenever the interface's language is (TextSystem).
    bool followsLanguageDirection() const { return followsLanguageDirection_; }
    void setFollowsLanguageDirection(bool on) { followsLanguageDirection_ = on; }
    bool bestFit() const { return settings_.bestFit; }
    void setBestFit(bool on, float minSize, float maxSize);
    float bestFitMin() const { return settings_.minSize; }
    float bestFitMax() const { return settings_.maxSize; }
    // On: the rectangle takes the size of the unwrapped text whenever it is laid out.
    bool autoSizeContainer() const { return autoSize_; }
    void setAutoSizeContainer(bool on) { autoSize_ = on; }
    int maxVisibleCharacters() const { return maxVisible_; }
    void setMaxVisibleCharacters(int n) { maxVisible_ = n < 0 ? 0 : n; }

    // Layout queries; each lays the text out again when something changed.
    void onCreated() override;  // installs the text system
    void onDisabled() override; // its texture is given back
    const TextLayout& layout();
    void forceUpdate() { cached_.reset(); }
    float usedFontSize() { return layout().fontSize(); } // what best fit arrived at
    // Where the laid-out lines lie on the screen (game-area pixels, y up); empty without text.
    RectTransform::Rect inkScreenRect();
    int characterCount() { return layout().characterCount(); }
    int visibleCharacterCount() { return layout().visibleCharacterCount(); }
    int lineCount() { return layout().lineCount(); }
    float renderedWidth() { return layout().renderedWidth(); }
    float renderedHeight() { return layout().renderedHeight(); }
    // Left, right, top, bottom and baseline in local space; line index; visible flag.
    TextLayout::CharacterInfo character(int unit);

    void drawGraphic(RenderContext& ctx, float groupAlpha) override;

private:
    std::function<glm::vec3(glm::vec2)> layoutToScreen() const;

    TextSettings current() const;

    TextSettings settings_;
    int maxVisible_ = kAllCharacters;
    bool autoSize_ = false;
    bool followsLanguageDirection_ = true;
    std::optional<TextLayout> cached_;
};

} // namespace plat

#pragma once

#include "platform/render/MaskInteraction.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSettings.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace plat {

// Text in the world: laid out at its transform with the font size in world units, drawn by the
// cameras with the sprites (sorting layer and order). The anchor is the point of the text's box
// at the transform (0.5, 0.5: the centre). A box width of 0 never wraps.
class TextMesh : public Renderer {
public:
    // The texture's pixels per world unit; texts are rasterised at fontSize times this.
    static constexpr float kPixelsPerUnit = 100.0f;

    const std::string& text() const { return settings_.text; }
    void setText(std::string text) { settings_.text = std::move(text); }
    void setFont(std::string name) { settings_.font = std::move(name); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float worldUnits); // positive and finite, else turned away
    Color color() const { return settings_.color; }
    void setColor(Color c);
    void setAlignment(HorizontalAlignment h, VerticalAlignment v);
    glm::vec2 boxSize() const { return box_; }
    void setBoxSize(glm::vec2 worldUnits);
    glm::vec2 anchor() const { return anchor_; }
    void setAnchor(glm::vec2 a);
    void setRightToLeft(bool on) { settings_.rightToLeft = on; }
    void setRichText(bool on) { settings_.richText = on; }
    // Best fit inside the box, sizes in world units.
    void setBestFit(bool on, float minSize, float maxSize);
    bool bestFit() const { return settings_.bestFit; }
    float usedFontSize(); // what best fit arrived at, world units
    int maxVisibleCharacters() const { return maxVisible_; }
    void setMaxVisibleCharacters(int n) { maxVisible_ = n < 0 ? 0 : n; }

    void onCreated() override;  // installs the text system
    const TextLayout& layout(); // in texture pixels (kPixelsPerUnit per world unit)
    void onDisabled() override; // its texture is given back
    void forceUpdate() { cached_.reset(); }
    // Size of the laid-out text in world units.
    glm::vec2 renderedSize();
    int characterCount() { return layout().characterCount(); }
    // Left, right, top, bottom and baseline in local world units (origin at the transform, y up),
    // by UTF-16 unit of the text without tags.
    TextLayout::CharacterInfo character(int unit);

    MaskInteraction maskInteraction() const override { return maskInteraction_; }
    void setMaskInteraction(MaskInteraction m) { maskInteraction_ = m; }

    void draw(RenderContext& ctx) override;
    Bounds bounds() const override;

private:
    TextSettings current() const;
    // The box's top-left corner in local units.
    glm::vec2 boxTopLeft(glm::vec2 boxSize) const;
    // The box the anchor refers to: the set box, else the text's own extent.
    glm::vec2 placedBox();

    TextSettings settings_;
    float fontSize_ = 0.5f;
    float minSize_ = 0.1f;
    float maxSize_ = 1.0f;
    glm::vec2 box_{0.0f};
    glm::vec2 anchor_{0.5f};
    int maxVisible_ = 99999;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
    std::optional<TextLayout> cached_;
};

} // namespace plat

#pragma once

#include "platform/ui/Graphic.h"

#include <optional>
#include <string>

namespace plat {

// A rectangle of colour, or a picture (an emoji sequence or an image file, see Sprite::picture)
// fitted into it keeping its aspect and tinted by the colour; a picture that cannot be drawn
// leaves the rectangle. The sprite name is drawn only in the debug view. Filled images show only
// a part: fillAmount of the width (or height) from the origin side.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical };

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string name) { sprite_ = std::move(name); } // empty: no sprite
    const std::string& picture() const { return picture_; }
    void setPicture(std::string picture) { picture_ = std::move(picture); } // empty: the rectangle
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount); // clamped to [0, 1]; NaN turned away
    // 0: fills from the left (or bottom), 1: from the right (or top).
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    // The sprite's own size, used by preserveAspect.
    void setNativeSize(std::optional<glm::vec2> size) { nativeSize_ = size; }

    // The drawn part in local space: fill and aspect applied.
    std::array<glm::vec2, 2> drawnRect() const;
    void drawGraphic(RenderContext& ctx, float groupAlpha) override;

private:
    std::array<glm::vec3, 4> screenQuad(glm::vec2 lo, glm::vec2 hi) const;
    bool drawPicture(RenderContext& ctx, Color tint, const std::array<glm::vec3, 4>& drawn);

    std::string sprite_;
    std::string picture_;
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool preserveAspect_ = false;
    std::optional<glm::vec2> nativeSize_;
};

} // namespace plat

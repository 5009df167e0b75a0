#pragma once

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <array>
#include <optional>

namespace plat {

// Draws a sprite: its image when the file exists, else a filled rectangle in sprite colour x
// renderer colour with a darker 1-pixel outline and the sprite's name when the name fits.
// Flips mirror the picture around the pivot. With no sprite nothing is drawn.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) { setSprite(std::move(sprite)); }

    const std::optional<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::optional<Sprite> sprite); // an invalid sprite is turned away

    Color color() const { return color_; }
    void setColor(Color color); // NaN and infinities turned away
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }

    // This renderer's own copy of its material.
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void setMaterial(const Material& material) { material_ = material; }

    MaskInteraction maskInteraction() const override { return maskInteraction_; }
    void setMaskInteraction(MaskInteraction m) { maskInteraction_ = m; }

    // The colour drawn: sprite colour x renderer colour, then the material's visible parameters.
    Color finalColor() const;
    // The rectangle's corners in world space, in the picture's order (bottom left, bottom right,
    // top right, top left; mirrored by the flips); the transform's position with no sprite.
    std::array<glm::vec3, 4> worldCorners() const;

    void draw(RenderContext& ctx) override;
    Bounds bounds() const override;

private:
    std::optional<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    Material material_;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
};

} // namespace plat

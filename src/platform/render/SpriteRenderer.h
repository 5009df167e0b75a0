#pragma once

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <array>
#include <optional>

namespace plat {

// Draws a sprite: its image file when it exists, else its picture fitted into the rectangle and
// tinted by the renderer colour, else a filled rectangle in sprite colour x renderer colour with a
// darker 1-pixel outline. The debug view writes the sprite's name over it. Flips mirror the picture
// around the pivot. With no sprite nothing is drawn.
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

    // The colour a box is drawn in: sprite colour x renderer colour, then the material's visible
    // parameters.
    Color finalColor() const;
    // What a picture is tinted by: the renderer colour with the sprite colour's alpha, then the
    // material (the sprite colour is the box's, not the picture's).
    Color pictureTint() const;
    // The rectangle's corners in world space, in the picture's order (bottom left, bottom right,
    // top right, top left; mirrored by the flips); the transform's position with no sprite.
    std::array<glm::vec3, 4> worldCorners() const;

    void draw(RenderContext& ctx) override;
    // Draws the sprite into other corners (in worldCorners' order), its alpha multiplied: how a
    // skeleton draws an attachment it moves along.
    void drawAt(RenderContext& ctx, const std::array<glm::vec3, 4>& corners, float alpha);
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

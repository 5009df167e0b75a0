#pragma once

#include "platform/render/Color.h"
#include "platform/render/PaintedTextures.h"
#include "platform/render/PictureTexture.h"
#include "platform/render/RenderBackend.h"

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>

namespace plat {

class Camera;

// What a renderer draws with during the render phase. World passes take world points through the
// camera; screen-space passes (interface canvases) take screen pixels, origin bottom left, y up.
class RenderContext {
public:
    virtual ~RenderContext() = default;

    virtual const Camera* camera() const = 0; // null in a screen-space pass
    virtual glm::vec2 toScreen(glm::vec3 point) const = 0;
    // Pixels per world unit (1 in a screen-space pass).
    virtual float pixelsPerUnit() const = 0;

    virtual void fillPolygon(std::span<const glm::vec3> convexPoints, Color color) = 0;
    virtual void drawPolyline(std::span<const glm::vec3> points, bool closed, float startWidth,
                              float endWidth, Color startColor, Color endColor) = 0;
    // A texture on a quad given by its corners (bottom left, bottom right, top right, top left).
    // uvRect is (u0, v0, u1, v1) with v from the bottom of the image: the bottom-left corner takes
    // (u0, v0), the top-right (u1, v1).
    virtual void drawTexture(TextureId texture, std::span<const glm::vec3, 4> corners, Color tint,
                             glm::vec4 uvRect = {0, 0, 1, 1}) = 0;
    // A short line of text centred at a point, height in world units (pixels in screen space).
    virtual void drawLabel(std::string_view utf8, glm::vec3 centre, float height, Color color) = 0;
    // A label over an opaque background that is known to fill the label's box.
    virtual void drawLabelOn(std::string_view utf8, glm::vec3 centre, float height, Color color,
                             Color background) {
        (void)background;
        drawLabel(utf8, centre, height, color);
    }
    // Rectangular masks: drawing is limited to the rectangle (screen pixels) until popped.
    virtual void pushClip(glm::vec2 minScreen, glm::vec2 maxScreen) = 0;
    virtual void popClip() = 0;

    // Width of a label of the given height, in the same units as the height.
    virtual float labelWidth(std::string_view utf8, float height) const {
        return static_cast<float>(utf8.size()) * height * 0.55f;
    }
    // The texture of an image file under the assets folder, loaded once; 0 when there is no such
    // file (the caller then draws its placeholder).
    virtual TextureId imageTexture(const std::string& assetPath) {
        (void)assetPath;
        return 0;
    }
    // A picture (emoji sequence or image file) for drawing fitted into a box of that many pixels;
    // empty when it cannot be drawn (the caller then draws its box).
    virtual PictureTexture picture(std::string_view name, glm::vec2 boxPixels) {
        (void)name;
        (void)boxPixels;
        return {};
    }
    // A texture the caller paints, made once per key and size and kept while it is drawn; empty
    // when the context makes none (the caller then draws its shapes).
    virtual PictureTexture painted(std::string_view key, glm::ivec2 size,
                                   const PaintedTextures::Painter& paint) {
        (void)key;
        (void)size;
        (void)paint;
        return {};
    }
    // The debug view: internal names and clip names are drawn only in it.
    virtual bool debugView() const { return false; }

    virtual RenderBackend& backend() = 0;
    // The pixel size of the screen drawn on: the game area, without the bars around it.
    virtual glm::vec2 screenSize() const = 0;
};

} // namespace plat

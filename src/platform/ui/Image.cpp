/*
 * Draws an image as a picture or, failing that, as a flat coloured quad. drawGraphic works out the
 * colour, takes the visible part of the rectangle from drawnRect and maps it to the screen with
 * screenQuad. Aspect fitting and filling are worked out in local space, before that mapping.
 */
#include "platform/ui/Image.h"

#include "platform/log/Log.h"
#include "platform/render/PictureDrawing.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace plat {

void Image::setFillAmount(float amount) {
    if (!std::isfinite(amount)) {
        Log::warn("UI", "fill amount {} of {} turned away", amount, gameObject().name());
        return;
    }
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

std::array<glm::vec2, 2> Image::drawnRect() const {
    const auto r = rectTransform().rect();
    glm::vec2 lo = r.min;
    glm::vec2 hi = r.max;
    if (preserveAspect_ && nativeSize_ && nativeSize_->x > 0 && nativeSize_->y > 0) {
        const glm::vec2 size = hi - lo;
        // The smaller ratio fits the whole image inside: a native 200 by 100 in a 100 by 100
        // rectangle scales by 0.5 to 100 by 50, centred.
        const float scale = std::min(size.x / nativeSize_->x, size.y / nativeSize_->y);
        const glm::vec2 fitted = *nativeSize_ * scale;
        const glm::vec2 mid = (lo + hi) * 0.5f;
        lo = mid - fitted * 0.5f;
        hi = mid + fitted * 0.5f;
    }
    if (fillMethod_ != FillMethod::None) {
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        // Fills the fitted size, not the full rectangle: a width of 100 at 0.25 leaves 25. Origin
        // 0 keeps the low edge in place, any other value the high edge.
        const float len = (hi[axis] - lo[axis]) * fillAmount_;
        if (fillOrigin_ == 0) {
            hi[axis] = lo[axis] + len;
        } else {
            lo[axis] = hi[axis] - len;
        }
    }
    return {lo, hi};
}

std::array<glm::vec3, 4> Image::screenQuad(glm::vec2 lo, glm::vec2 hi) const {
    const Transform& t = transform();
    Canvas* canvas = rectTransform().rootCanvas();
    auto toScreen = [&](glm::vec2 p) {
        const glm::vec3 w = t.transformPoint({p, 0});
        // Without a canvas the world point is used as it is.
        return canvas ? glm::vec3(canvas->canvasToScreen(canvas->worldToCanvas(w)), 0) : w;
    };
    return {toScreen(lo), toScreen({hi.x, lo.y}), toScreen(hi), toScreen({lo.x, hi.y})};
}

void Image::drawGraphic(RenderContext& ctx, float groupAlpha) {
    const Color c = drawColor(groupAlpha);
    // Nothing is drawn when fully transparent, but hitTest does not look at the colour.
    if (c.a <= 0.0f) {
        return;
    }
    const auto [lo, hi] = drawnRect();
    // A fill amount of 0 ends here.
    if (hi.x <= lo.x || hi.y <= lo.y) {
        return;
    }
    const auto quad = screenQuad(lo, hi);
    // If the picture cannot be drawn, the flat quad below takes its place.
    if (!picture_.empty() && drawPicture(ctx, c, quad)) {
        PictureDrawing::debugName(ctx, sprite_, quad, Color::white(), false);
        return;
    }
    ctx.fillPolygon(quad, c);
    PictureDrawing::debugName(ctx, sprite_, quad, c, false);
}

bool Image::drawPicture(RenderContext& ctx, Color tint, const std::array<glm::vec3, 4>& drawn) {
    // Fitted into the whole rectangle; a fill shows its part by a clip.
    const auto r = rectTransform().rect();
    // The picture gets the whole rectangle, so a partial fill cuts it off instead of squeezing it.
    const auto whole = screenQuad(r.min, r.max);
    const bool clipped = fillMethod_ != FillMethod::None && fillAmount_ < 1.0f;
    if (clipped) {
        // Opposite corners are sorted per axis, since mapping to the screen may swap which one is
        // lower.
        ctx.pushClip(glm::min(glm::vec2(drawn[0]), glm::vec2(drawn[2])),
                     glm::max(glm::vec2(drawn[0]), glm::vec2(drawn[2])));
    }
    const bool ok = PictureDrawing::draw(ctx, picture_, whole, tint);
    // The result is held until after this, so the clip is popped even when drawing fails.
    if (clipped) {
        ctx.popClip();
    }
    return ok;
}

} // namespace plat

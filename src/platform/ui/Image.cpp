#include "platform/ui/Image.h"

#include "platform/log/Log.h"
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
        const float scale = std::min(size.x / nativeSize_->x, size.y / nativeSize_->y);
        const glm::vec2 fitted = *nativeSize_ * scale;
        const glm::vec2 mid = (lo + hi) * 0.5f;
        lo = mid - fitted * 0.5f;
        hi = mid + fitted * 0.5f;
    }
    if (fillMethod_ != FillMethod::None) {
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        const float len = (hi[axis] - lo[axis]) * fillAmount_;
        if (fillOrigin_ == 0) {
            hi[axis] = lo[axis] + len;
        } else {
            lo[axis] = hi[axis] - len;
        }
    }
    return {lo, hi};
}

void Image::drawGraphic(RenderContext& ctx, float groupAlpha) {
    const Color c = drawColor(groupAlpha);
    if (c.a <= 0.0f) {
        return;
    }
    const auto [lo, hi] = drawnRect();
    if (hi.x <= lo.x || hi.y <= lo.y) {
        return;
    }
    const Transform& t = transform();
    Canvas* canvas = rectTransform().rootCanvas();
    auto toScreen = [&](glm::vec2 p) {
        const glm::vec3 w = t.transformPoint({p, 0});
        return canvas ? glm::vec3(canvas->canvasToScreen(canvas->worldToCanvas(w)), 0) : w;
    };
    const std::array<glm::vec3, 4> quad = {toScreen(lo), toScreen({hi.x, lo.y}), toScreen(hi),
                                           toScreen({lo.x, hi.y})};
    ctx.fillPolygon(quad, c);
    if (!sprite_.empty()) {
        const glm::vec3 mid = (quad[0] + quad[2]) * 0.5f;
        const float h = std::min(16.0f, std::abs(quad[2].y - quad[0].y) * 0.4f);
        if (h >= 4.0f) {
            ctx.drawLabel(sprite_, mid, h, Color{0.0f, 0.0f, 0.0f, 0.7f * c.a});
        }
    }
}

} // namespace plat

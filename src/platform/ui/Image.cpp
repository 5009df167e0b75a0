#include "platform/ui/Image.h"

#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/PictureDrawing.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

std::array<glm::vec3, 4> Image::screenQuad(glm::vec2 lo, glm::vec2 hi) const {
    const Transform& t = transform();
    Canvas* canvas = rectTransform().rootCanvas();
    auto toScreen = [&](glm::vec2 p) {
        const glm::vec3 w = t.transformPoint({p, 0});
        return canvas ? glm::vec3(canvas->canvasToScreen(canvas->worldToCanvas(w)), 0) : w;
    };
    return {toScreen(lo), toScreen({hi.x, lo.y}), toScreen(hi), toScreen({lo.x, hi.y})};
}

namespace {

// The quad (bottom left, bottom right, top right, top left) with its corners cut into arcs of the
// radius, given in the units of the rect's size; still convex.
std::vector<glm::vec3> roundedCorners(const std::array<glm::vec3, 4>& q, glm::vec2 rectSize, float radius) {
    constexpr int kSteps = 6;
    const glm::vec3 u = (q[1] - q[0]) / std::max(rectSize.x, 1e-6f); // per rect unit along x
    const glm::vec3 v = (q[3] - q[0]) / std::max(rectSize.y, 1e-6f); // along y
    const float r = std::min(radius, 0.5f * std::min(rectSize.x, rectSize.y));
    const glm::vec2 centres[4] = {
        {r, r}, {rectSize.x - r, r}, {rectSize.x - r, rectSize.y - r}, {r, rectSize.y - r}};
    std::vector<glm::vec3> out;
    out.reserve(4 * (kSteps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const float start = glm::radians(180.0f + 90.0f * static_cast<float>(corner));
        for (int i = 0; i <= kSteps; ++i) {
            const float a = start + glm::radians(90.0f) * static_cast<float>(i) / kSteps;
            const glm::vec2 p = centres[corner] + r * glm::vec2(std::cos(a), std::sin(a));
            out.push_back(q[0] + u * p.x + v * p.y);
        }
    }
    return out;
}

} // namespace

void Image::drawGraphic(RenderContext& ctx, float groupAlpha) {
    const Color c = drawColor(groupAlpha);
    if (c.a <= 0.0f) {
        return;
    }
    const auto [lo, hi] = drawnRect();
    if (hi.x <= lo.x || hi.y <= lo.y) {
        return;
    }
    // An animator's state shows on the image as a skeleton's clip does, about the rect's bottom.
    ClipMotion motion;
    const auto r = rectTransform().rect();
    const auto whole = screenQuad(r.min, r.max);
    const glm::vec3 base = (whole[0] + whole[1]) * 0.5f;
    if (const Animator* a = gameObject().getComponent<Animator>()) {
        motion = a->motion({glm::length(whole[1] - whole[0]), glm::length(whole[3] - whole[0])});
    }
    auto moved = [&](std::array<glm::vec3, 4> q) {
        if (!motion.still()) {
            for (glm::vec3& p : q) {
                p = motion.apply(p, base);
            }
        }
        return q;
    };
    const auto quad = moved(screenQuad(lo, hi));
    if (!picture_.empty() && drawPicture(ctx, c, moved(whole), quad)) {
        PictureDrawing::debugName(ctx, sprite_, quad, Color::white(), false);
        return;
    }
    if (cornerRadius_ > 0.0f) {
        const auto rounded = roundedCorners(quad, hi - lo, cornerRadius_);
        ctx.fillPolygon(rounded, c);
    } else {
        ctx.fillPolygon(quad, c);
    }
    PictureDrawing::debugName(ctx, sprite_, quad, c, false);
}

bool Image::drawPicture(RenderContext& ctx, Color tint, const std::array<glm::vec3, 4>& whole,
                        const std::array<glm::vec3, 4>& drawn) {
    // Fitted into the whole rectangle; a fill shows its part by a clip.
    const bool clipped = fillMethod_ != FillMethod::None && fillAmount_ < 1.0f;
    if (clipped) {
        glm::vec2 a(drawn[0]);
        glm::vec2 b = a;
        for (const glm::vec3& p : drawn) {
            a = glm::min(a, glm::vec2(p));
            b = glm::max(b, glm::vec2(p));
        }
        ctx.pushClip(a, b);
    }
    const bool ok = PictureDrawing::draw(ctx, picture_, whole, tint);
    if (clipped) {
        ctx.popClip();
    }
    return ok;
}

} // namespace plat

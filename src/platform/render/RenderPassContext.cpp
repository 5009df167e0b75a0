/*
 * Turns shapes, textures and labels given in world or screen points into triangles and text calls
 * on the backend, in output pixels. Points pass through toScreen, then toOutput, and lengths are
 * multiplied by ppu_, so a camera's pixel size must be set before a context is built for it. The
 * clip rectangles form a stack whose bottom entry is the game area, and the destructor clears the
 * backend's clip, so two drawing contexts on one backend should not overlap in lifetime. With
 * onlyMakeTextures set, nothing is drawn and no clip reaches the backend, but the texture lookups
 * still run.
 */
#include "platform/render/RenderPassContext.h"

#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
// Works on edges rather than sizes: x spans 0 to 10 and 6 to 20 give x 6, width 4. Rectangles that
// don't meet get a size of 0 instead of a negative one.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
} // namespace

RenderPassContext::RenderPassContext(RenderBackend& backend, PixelRect gameArea, const Camera* camera,
                                     Sources sources)
    : backend_(backend), area_(gameArea), camera_(camera), sources_(std::move(sources)) {
    if (camera_) {
        // The orthographic size is half the view's height in world units: 1080 pixels at size 5
        // give 108 pixels per unit. Without a camera the factor stays 1, so lengths are already
        // pixels.
        ppu_ = camera_->pixelSize().y / (2.0f * camera_->orthographicSize());
    }
    clips_.push_back(area_);
    if (!sources_.onlyMakeTextures) {
        backend_.setClip(area_);
    }
}

RenderPassContext::~RenderPassContext() {
    if (!sources_.onlyMakeTextures) {
        backend_.setClip(std::nullopt);
    }
}

glm::vec2 RenderPassContext::toScreen(glm::vec3 point) const {
    if (camera_) {
        return glm::vec2(camera_->worldToScreenPoint(point));
    }
    return glm::vec2(point);
}

// Flips y around the bottom edge of the game area: with area y 60 and height 1080, screen y 0
// becomes 1140 and screen y 1080 becomes 60.
glm::vec2 RenderPassContext::toOutput(glm::vec2 s) const {
    return {static_cast<float>(area_.x) + s.x, static_cast<float>(area_.y + area_.h) - s.y};
}

void RenderPassContext::fillPolygon(std::span<const glm::vec3> points, Color color) {
    if (points.size() < 3 || sources_.onlyMakeTextures) {
        return;
    }
    vertices_.clear();
    indices_.clear();
    for (const glm::vec3& p : points) {
        vertices_.push_back({toOutput(toScreen(p)), color});
    }
    // A fan around point 0, which is only right for convex outlines. Five points give the
    // triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    backend_.drawTriangles(vertices_, indices_);
}

void RenderPassContext::drawPolyline(std::span<const glm::vec3> points, bool closed, float startWidth,
                                     float endWidth, Color startColor, Color endColor) {
    const std::size_t n = points.size();
    if (n < 2 || sources_.onlyMakeTextures) {
        return;
    }
    std::vector<glm::vec2> px;
    px.reserve(n + 1);
    for (const glm::vec3& p : points) {
        px.push_back(toOutput(toScreen(p)));
    }
    // Repeating the first point makes the closing edge an ordinary segment in both loops below.
    if (closed) {
        px.push_back(px.front());
    }
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < px.size(); ++i) {
        total += glm::length(px[i + 1] - px[i]);
    }
    // All points fall on the same pixel position; going on would divide by zero when computing t0
    // and t1.
    if (total <= 0.0f) {
        return;
    }
    vertices_.clear();
    indices_.clear();
    float walked = 0.0f;
    for (std::size_t i = 0; i + 1 < px.size(); ++i) {
        const glm::vec2 a = px[i];
        const glm::vec2 b = px[i + 1];
        const float len = glm::length(b - a);
        // Too short to give a direction, since dir divides by len. The neighbouring segments still
        // cover the spot.
        if (len <= 1e-4f) {
            continue;
        }
        // Width and colour follow the distance walked, not the point index: a first segment of 25
        // pixels in a total of 100 runs from t 0 to 0.25, so widths 2 to 4 start it at 2 and end
        // it at 2.5.
        const float t0 = walked / total;
        walked += len;
        const float t1 = walked / total;
        // At least a pixel wide, so thin outlines never vanish.
        const float w0 = std::max(1.0f, (startWidth + (endWidth - startWidth) * t0) * ppu_);
        const float w1 = std::max(1.0f, (startWidth + (endWidth - startWidth) * t1) * ppu_);
        const glm::vec2 dir = (b - a) / len;
        const glm::vec2 nrm{-dir.y, dir.x};
        // Square ends fill the corners where segments meet.
        const glm::vec2 a2 = a - dir * (w0 * 0.5f);
        const glm::vec2 b2 = b + dir * (w1 * 0.5f);
        const Color c0 = Color::lerp(startColor, endColor, t0);
        const Color c1 = Color::lerp(startColor, endColor, t1);
        // Indices are relative to the whole batch, so each segment's quad starts at the number of
        // vertices already there.
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back({a2 + nrm * (w0 * 0.5f), c0});
        vertices_.push_back({b2 + nrm * (w1 * 0.5f), c1});
        vertices_.push_back({b2 - nrm * (w1 * 0.5f), c1});
        vertices_.push_back({a2 - nrm * (w0 * 0.5f), c0});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!indices_.empty()) {
        backend_.drawTriangles(vertices_, indices_);
    }
}

void RenderPassContext::drawTexture(TextureId texture, std::span<const glm::vec3, 4> corners, Color tint,
                                    glm::vec4 uv) {
    if (sources_.onlyMakeTextures) {
        return;
    }
    vertices_.clear();
    // Our v runs from the bottom of the image, the backend's from its top row.
    const glm::vec2 uvs[4] = {
        {uv.x, 1.0f - uv.y}, {uv.z, 1.0f - uv.y}, {uv.z, 1.0f - uv.w}, {uv.x, 1.0f - uv.w}};
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({toOutput(toScreen(corners[static_cast<std::size_t>(i)])), tint, uvs[i]});
    }
    // The corners go round the quad in order, bottom left, bottom right, top right, top left of
    // the image, and split along the diagonal from 0 to 2.
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    backend_.drawTriangles(vertices_, quad, texture);
}

void RenderPassContext::drawLabel(std::string_view utf8, glm::vec3 centre, float height, Color color) {
    drawLabelAt(utf8, centre, height, color, std::nullopt);
}

void RenderPassContext::drawLabelOn(std::string_view utf8, glm::vec3 centre, float height, Color color,
                                    Color background) {
    drawLabelAt(utf8, centre, height, color, background);
}

void RenderPassContext::drawLabelAt(std::string_view utf8, glm::vec3 centre, float height, Color color,
                                    std::optional<Color> background) {
    const float px = height * ppu_;
    // Written as a negated comparison so that a NaN height is rejected too, along with text under
    // a pixel high.
    if (utf8.empty() || !(px >= 1.0f) || sources_.onlyMakeTextures) {
        return;
    }
    const glm::vec2 size = backend_.measureText(utf8, px);
    const glm::vec2 c = toOutput(toScreen(centre));
    // The text is centred by its measured size, then its top left corner is snapped to whole
    // pixels.
    const glm::vec2 at{std::round(c.x - size.x * 0.5f), std::round(c.y - size.y * 0.5f)};
    if (background) {
        backend_.drawTextOn(utf8, at, px, color, *background);
    } else {
        backend_.drawText(utf8, at, px, color);
    }
}

void RenderPassContext::pushClip(glm::vec2 lo, glm::vec2 hi) {
    // Screen y up becomes output y down.
    const glm::vec2 a = toOutput({lo.x, hi.y});
    const glm::vec2 b = toOutput({hi.x, lo.y});
    // Rounds outwards, so a pixel partly inside the rectangle is kept: 10.4 to 20.2 becomes 10 to
    // 21.
    const int x0 = static_cast<int>(std::floor(a.x));
    const int y0 = static_cast<int>(std::floor(a.y));
    const int x1 = static_cast<int>(std::ceil(b.x));
    const int y1 = static_cast<int>(std::ceil(b.y));
    // Cutting against the current top means a nested clip can only narrow the area, never reopen
    // it.
    const PixelRect r = intersect(clips_.back(), {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    clips_.push_back(r);
    if (!sources_.onlyMakeTextures) {
        backend_.setClip(r);
    }
}

void RenderPassContext::popClip() {
    // The game area at the bottom is never popped, so back() stays valid even after one pop too
    // many.
    if (clips_.size() > 1) {
        clips_.pop_back();
    }
    if (!sources_.onlyMakeTextures) {
        backend_.setClip(clips_.back());
    }
}

// Measures at the pixel height that drawLabel would use, then converts back to the caller's units.
float RenderPassContext::labelWidth(std::string_view utf8, float height) const {
    return backend_.measureText(utf8, height * ppu_).x / ppu_;
}

TextureId RenderPassContext::imageTexture(const std::string& assetPath) {
    return sources_.images ? sources_.images(assetPath) : 0;
}

PictureTexture RenderPassContext::picture(std::string_view name, glm::vec2 boxPixels) {
    return sources_.pictures ? sources_.pictures(name, boxPixels) : PictureTexture{};
}

} // namespace plat

namespace plat {

// The flag travels with each request here, whereas the picture source gets it when it is created.
PictureTexture RenderPassContext::painted(std::string_view key, glm::ivec2 size,
                                          const PaintedTextures::Painter& paint) {
    return sources_.painted ? sources_.painted->texture(key, size, paint, sources_.onlyMakeTextures)
                            : PictureTexture{};
}

} // namespace plat

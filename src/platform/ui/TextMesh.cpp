/*
 * Lays out a text and draws it in the world. The setters store checked values, and nothing is laid
 * out until something asks. layout() then has current() turn those values into pixel settings and
 * rebuilds the cached layout when they differ from the settings it was made with. Drawing, sizes
 * and character positions start from layout(), while bounds() reads just what is cached.
 * boxTopLeft() links layout pixels, with y down, to local units, with y up.
 */
#include "platform/ui/TextMesh.h"

#include "platform/log/Log.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/Engine.h"
#include "platform/text/TextDrawing.h"
#include "platform/text/TextSystem.h"
#include "platform/text/Utf16.h"

#include <algorithm>
#include <cmath>

namespace plat {

void TextMesh::onCreated() {
    TextSystem::of(engine());
}

namespace {
bool finite2(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
} // namespace

void TextMesh::setFontSize(float worldUnits) {
    // A NaN compares false with any number, so the test for zero or less would let it through on
    // its own.
    if (!std::isfinite(worldUnits) || worldUnits <= 0.0f) {
        Log::warn("UI", "text mesh font size {} turned away", worldUnits);
        return;
    }
    fontSize_ = worldUnits;
}

void TextMesh::setColor(Color c) {
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) {
        Log::warn("UI", "text mesh colour turned away: not finite");
        return;
    }
    settings_.color = c;
}

void TextMesh::setAlignment(HorizontalAlignment h, VerticalAlignment v) {
    settings_.horizontal = h;
    settings_.vertical = v;
}

void TextMesh::setBoxSize(glm::vec2 worldUnits) {
    if (!finite2(worldUnits) || worldUnits.x < 0 || worldUnits.y < 0) {
        Log::warn("UI", "text mesh box ({}, {}) turned away", worldUnits.x, worldUnits.y);
        return;
    }
    box_ = worldUnits;
}

void TextMesh::setAnchor(glm::vec2 a) {
    if (!finite2(a)) {
        Log::warn("UI", "text mesh anchor turned away: not finite");
        return;
    }
    anchor_ = a;
}

void TextMesh::setBestFit(bool on, float minSize, float maxSize) {
    if (!std::isfinite(minSize) || !std::isfinite(maxSize) || minSize <= 0.0f || maxSize < minSize) {
        Log::warn("UI", "text mesh best fit sizes {} to {} turned away", minSize, maxSize);
        return;
    }
    settings_.bestFit = on;
    minSize_ = minSize;
    maxSize_ = maxSize;
}

float TextMesh::usedFontSize() {
    return layout().fontSize() / kPixelsPerUnit;
}

TextSettings TextMesh::current() const {
    TextSettings s = settings_;
    // The default 0.5 units becomes 50 pixels; 6 units would be 600 and is held at 512.
    s.fontSize = std::clamp(fontSize_ * kPixelsPerUnit, 4.0f, 512.0f);
    s.minSize = std::clamp(minSize_ * kPixelsPerUnit, 1.0f, 512.0f);
    s.maxSize = std::clamp(maxSize_ * kPixelsPerUnit, 1.0f, 512.0f);
    s.box = box_ * kPixelsPerUnit;
    return TextSystem::of(engine()).inLanguage(std::move(s), true);
}

const TextLayout& TextMesh::layout() {
    const TextSettings s = current();
    if (!cached_ || !(cached_->settings() == s)) {
        if (cached_) {
            TextSystem::of(engine()).renderer().release(*cached_); // the old text shows no more
        }
        cached_ = TextSystem::of(engine()).layout(s);
    }
    // The reference points into cached_: forceUpdate() ends its life, and a later call after a
    // setting has changed puts another layout behind it.
    return *cached_;
}

glm::vec2 TextMesh::renderedSize() {
    const auto& l = layout();
    return glm::vec2(l.renderedWidth(), l.renderedHeight()) / kPixelsPerUnit;
}

glm::vec2 TextMesh::boxTopLeft(glm::vec2 size) const {
    // With the anchor at (0.5, 0.5) a box of 4 by 2 starts at (-2, 1); with (0, 1) it starts at
    // the transform itself.
    return {-anchor_.x * size.x, (1.0f - anchor_.y) * size.y};
}

glm::vec2 TextMesh::placedBox() {
    const auto& l = layout();
    // A box with a width but no height gives only the wrapping width, so the anchor then refers to
    // the text's extent in both directions.
    return box_.x > 0 && box_.y > 0 ? box_
                                    : glm::vec2(l.renderedWidth(), l.renderedHeight()) / kPixelsPerUnit;
}

TextLayout::CharacterInfo TextMesh::character(int unit) {
    const glm::vec2 tl = boxTopLeft(placedBox());
    TextLayout::CharacterInfo c = layout().character(unit);
    const float k = 1.0f / kPixelsPerUnit;
    c.left = tl.x + c.left * k;
    c.right = tl.x + c.right * k;
    // Layout y grows downwards, hence the minus: with the box top at 1, a character top 50 pixels
    // down lands at 0.5.
    c.top = tl.y - c.top * k;
    c.bottom = tl.y - c.bottom * k;
    c.baseline = tl.y - c.baseline * k;
    return c;
}

void TextMesh::draw(RenderContext& ctx) {
    const auto& l = layout();
    const glm::vec2 tl = boxTopLeft(placedBox());
    const float k = 1.0f / kPixelsPerUnit;
    const Transform& t = transform();
    auto toWorld = [&](glm::vec2 lp) { return t.transformPoint({tl.x + lp.x * k, tl.y - lp.y * k, 0.0f}); };
    drawTextLayout(ctx, engine(), l, maxVisible_, toWorld, k, settings_.color, Color::white());
}

Bounds TextMesh::bounds() const {
    glm::vec2 size = box_;
    // Being const, this cannot lay the text out. With no box and nothing cached the bounds shrink
    // to the transform's position.
    if ((size.x <= 0 || size.y <= 0) && cached_) {
        size = glm::vec2(cached_->renderedWidth(), cached_->renderedHeight()) / kPixelsPerUnit;
    }
    const glm::vec2 tl = boxTopLeft(size);
    const glm::vec3 a = transform().transformPoint({tl, 0.0f});
    const glm::vec3 b = transform().transformPoint({tl.x + size.x, tl.y - size.y, 0.0f});
    // A mirroring scale swaps the two corners, so they are sorted before the half size is taken.
    const glm::vec3 lo = glm::min(a, b);
    const glm::vec3 hi = glm::max(a, b);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void TextMesh::onDisabled() {
    // Looked up with findSystem() rather than of(), so that disabling a text never installs a text
    // system.
    if (auto* texts = engine().findSystem<TextSystem>(); texts && cached_) {
        texts->renderer().release(*cached_);
    }
}

} // namespace plat

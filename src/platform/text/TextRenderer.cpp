#include "platform/text/TextRenderer.h"

#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace plat {

namespace {

std::string keyOf(const TextLayout& layout, int maxVisible) {
    const auto& s = layout.settings();
    return fmt::format("{}|{}|{}|{},{},{},{}|{}|{}|{},{}|{}|{}|{}|{}|{}", s.text, s.font, layout.fontSize(),
                       s.color.r, s.color.g, s.color.b, s.color.a, static_cast<int>(s.horizontal),
                       static_cast<int>(s.vertical), s.box.x, s.box.y, s.wrap, s.lineSpacing, s.richText,
                       s.rightToLeft, maxVisible);
}

} // namespace

std::vector<std::uint32_t> TextRenderer::rasterise(const TextLayout& layout, int maxVisible, glm::ivec2& size,
                                                   glm::vec2& origin) {
    const auto& box = layout.settings().box;
    float minX = 0.0f, minY = 0.0f, maxX = box.x, maxY = box.y;
    for (const auto& l : layout.lines()) {
        minX = std::min(minX, l.left);
        maxX = std::max(maxX, l.left + l.width);
        minY = std::min(minY, l.top);
        maxY = std::max(maxY, l.top + l.height);
    }
    // A little room for glyphs that reach past their advance (italics, marks).
    const float pad = std::ceil(layout.fontSize() * 0.25f);
    origin = {std::floor(minX - pad), std::floor(minY)};
    size = {static_cast<int>(std::ceil(maxX + pad - origin.x)), static_cast<int>(std::ceil(maxY - origin.y))};
    size = glm::max(size, glm::ivec2(1));
    const std::size_t count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    std::vector<glm::vec4> px(count, glm::vec4(0.0f)); // premultiplied

    for (const auto& g : layout.glyphs()) {
        if (!g.font || (maxVisible >= 0 && g.unitIndex >= maxVisible) || g.color.a <= 0.0f) {
            continue;
        }
        g.font->setPixelSize(layout.fontSize());
        FT_Face face = g.font->face();
        if (FT_Load_Glyph(face, g.glyphId, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_Bitmap& bmp = face->glyph->bitmap;
        if (bmp.pixel_mode != FT_PIXEL_MODE_GRAY) {
            continue;
        }
        const int x0 = static_cast<int>(std::lround(g.position.x - origin.x)) + face->glyph->bitmap_left;
        const int y0 = static_cast<int>(std::lround(g.position.y - origin.y)) - face->glyph->bitmap_top;
        for (unsigned row = 0; row < bmp.rows; ++row) {
            const int y = y0 + static_cast<int>(row);
            if (y < 0 || y >= size.y) {
                continue;
            }
            for (unsigned col = 0; col < bmp.width; ++col) {
                const int x = x0 + static_cast<int>(col);
                if (x < 0 || x >= size.x) {
                    continue;
                }
                const float cov = bmp.buffer[row * static_cast<unsigned>(bmp.pitch) + col] / 255.0f;
                if (cov <= 0.0f) {
                    continue;
                }
                const float a = cov * g.color.a;
                glm::vec4& d = px[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) +
                                  static_cast<std::size_t>(x)];
                d = glm::vec4(g.color.r * a, g.color.g * a, g.color.b * a, a) + d * (1.0f - a);
            }
        }
    }
    std::vector<std::uint32_t> out(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec4& p = px[i];
        if (p.a <= 0.0f) {
            continue;
        }
        auto byte = [](float v) {
            return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        out[i] = byte(p.r / p.a) | (byte(p.g / p.a) << 8) | (byte(p.b / p.a) << 16) | (byte(p.a) << 24);
    }
    return out;
}

TextTexture TextRenderer::textureFor(const TextLayout& layout, int maxVisible, RenderBackend& backend) {
    if (layout.glyphs().empty() || maxVisible == 0) {
        return {};
    }
    if (backend_ != &backend) {
        // Another backend: the old one's textures went with it.
        entries_.clear();
        ages_.clear();
        backend_ = &backend;
    }
    const std::string key = keyOf(layout, maxVisible);
    if (auto it = entries_.find(key); it != entries_.end()) {
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.texture;
    }
    TextTexture t;
    const auto pixels = rasterise(layout, maxVisible, t.size, t.origin);
    t.id = backend.createTexture(t.size.x, t.size.y, pixels);
    ++rasterised_;
    ages_.push_front(key);
    entries_[key] = Entry{t, ages_.begin()};
    while (entries_.size() > kCapacity) {
        auto old = entries_.find(ages_.back());
        backend.destroyTexture(old->second.texture.id);
        entries_.erase(old);
        ages_.pop_back();
    }
    return t;
}

} // namespace plat

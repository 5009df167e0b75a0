/*
 * Turns a laid-out text into RGBA texels with FreeType, hands them to the backend as a texture,
 * and keeps that texture under the layout's content key. textureFor is the path for each drawn
 * text: it finds the key's entry or builds one through make and rasterise, then drops old entries
 * once the byte budget is passed. The map, the age list and the byte total describe the same set
 * of textures, so they have to change together. revealed needs no cache: it works out from the
 * layout's character boxes which rectangles of a whole texture to draw while a text is partly
 * shown.
 */
#include "platform/text/TextRenderer.h"

#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace plat {

namespace {

// Whether two scales draw the same texels, give or take a rounding.
bool sameScale(float a, float b) {
    // The tolerance is half a percent of the larger scale: 1.0 and 1.004 count as equal, 1.0 and
    // 1.01 do not.
    return std::abs(a - b) <= 0.005f * std::max(a, b);
}

} // namespace

std::vector<std::uint32_t> TextRenderer::rasterise(const TextLayout& layout, int maxVisible, glm::ivec2& size,
                                                   glm::vec2& origin, float scale) {
    const auto& box = layout.settings().box;
    // Starts from the box and grows to take in lines that overflow it, so the texture is never
    // smaller than the box.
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
    // With a 100 by 20 box, no overflow, font size 16 and scale 2, pad is 4, origin.x is -4 and
    // the size is 216 by 40 texels. Only the sides are padded.
    size = {static_cast<int>(std::ceil((maxX + pad - origin.x) * scale)),
            static_cast<int>(std::ceil((maxY - origin.y) * scale))};
    size = glm::max(size, glm::ivec2(1));
    const std::size_t count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    std::vector<glm::vec4> px(count, glm::vec4(0.0f)); // premultiplied

    for (const auto& g : layout.glyphs()) {
        // unitIndex is the start of the glyph's cluster, so a glyph standing for several units
        // appears whole as soon as the first of them is visible.
        if (!g.font || (maxVisible >= 0 && g.unitIndex >= maxVisible) || g.color.a <= 0.0f) {
            continue;
        }
        // A face holds one current size, so it is set before each load. Scaling the size here, not
        // the finished bitmap, keeps the edges sharp.
        g.font->setPixelSize(layout.fontSize() * scale);
        FT_Face face = g.font->face();
        if (FT_Load_Glyph(face, g.glyphId, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_Bitmap& bmp = face->glyph->bitmap;
        // The loop below reads one coverage byte per texel, which holds only for gray bitmaps.
        if (bmp.pixel_mode != FT_PIXEL_MODE_GRAY) {
            continue;
        }
        const int x0 =
            static_cast<int>(std::lround((g.position.x - origin.x) * scale)) + face->glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while y runs down, hence the subtraction.
        const int y0 =
            static_cast<int>(std::lround((g.position.y - origin.y) * scale)) - face->glyph->bitmap_top;
        for (unsigned row = 0; row < bmp.rows; ++row) {
            const int y = y0 + static_cast<int>(row);
            // Parts of a glyph outside the texture are cut off; without this test the index into
            // px would be wrong.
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
                // Source-over blending on premultiplied values, so overlapping glyphs add up
                // properly: alpha 0.5 over alpha 0.5 gives 0.75.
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
        // Divides the alpha back out, so the output is straight, not premultiplied. White at half
        // coverage is stored as 0.5 in all four channels and becomes 0x80FFFFFF, with red in the
        // lowest byte.
        out[i] = byte(p.r / p.a) | (byte(p.g / p.a) << 8) | (byte(p.b / p.a) << 16) | (byte(p.a) << 24);
    }
    return out;
}

TextTexture TextRenderer::make(const TextLayout& layout, RenderBackend& backend, float scale,
                               std::size_t& bytes) {
    TextTexture t;
    t.scale = scale;
    const auto pixels = rasterise(layout, -1, t.size, t.origin, scale);
    t.id = backend.createTexture(t.size.x, t.size.y, pixels);
    ++rasterised_;
    bytes = pixels.size() * sizeof(std::uint32_t);
    return t;
}

TextTexture TextRenderer::textureFor(const TextLayout& layout, RenderBackend& backend, std::uint64_t frame,
                                     float scale) {
    if (layout.glyphs().empty()) {
        return {};
    }
    // Ids from one backend mean nothing to another, so the entries are forgotten without any
    // destroy call.
    if (backend_ != &backend) {
        // Another backend: the old one's textures went with it.
        entries_.clear();
        ages_.clear();
        bytes_ = 0;
        backend_ = &backend;
    }
    scale = std::isfinite(scale) ? std::clamp(scale, kMinScale, kMaxScale) : 1.0f;
    // The scale is not part of the key: a text has one entry whatever its scale, and layouts with
    // equal content share it.
    const std::string& key = layout.contentKey();
    if (auto it = entries_.find(key); it != entries_.end()) {
        Entry& e = it->second;
        // splice moves the node without invalidating iterators, so e.age stays good.
        ages_.splice(ages_.begin(), ages_, e.age);
        // With a texture at 1.0, a draw at 1.5 in frame 10 is only recorded; the same scale in
        // frame 11 rasterises again. A different scale in frame 11 starts the wait over, and a
        // second draw within frame 10 does not count as holding.
        const bool held = sameScale(e.askedScale, scale) && e.askedFrame + 1 == frame;
        if (!sameScale(e.texture.scale, scale) && (held || scale > 2.0f * e.texture.scale)) {
            std::size_t bytes = 0;
            const TextTexture t = make(layout, backend, scale, bytes);
            backend.destroyTexture(e.texture.id);
            bytes_ = bytes_ - e.bytes + bytes;
            e.texture = t;
            e.bytes = bytes;
        } else if (!sameScale(e.texture.scale, scale) &&
                   !(sameScale(e.askedScale, scale) && e.askedFrame == frame)) {
            e.askedScale = scale;
            e.askedFrame = frame;
        }
        e.lastDrawn = frame;
        return e.texture;
    }
    std::size_t bytes = 0;
    const TextTexture t = make(layout, backend, scale, bytes);
    // The key goes in front first, so that ages_.begin() is this entry's own node.
    ages_.push_front(key);
    entries_[key] = Entry{t, bytes, frame, ages_.begin()};
    bytes_ += bytes;
    // The new entry carries the current frame, so the loop stops at it at the latest and the
    // texture being returned survives, even if it alone exceeds the budget.
    while (bytes_ > BUDGET_BYTES && !ages_.empty()) {
        auto old = entries_.find(ages_.back());
        if (old->second.lastDrawn == frame) {
            break; // everything older is on the screen too
        }
        drop(old);
    }
    return t;
}

void TextRenderer::release(const TextLayout& layout) {
    if (auto it = entries_.find(layout.contentKey()); it != entries_.end()) {
        drop(it);
    }
}

void TextRenderer::drop(std::unordered_map<std::string, Entry>::iterator it) {
    if (backend_) {
        backend_->destroyTexture(it->second.texture.id);
    }
    bytes_ -= it->second.bytes;
    // The age iterator lives inside the entry, so the list node has to go before the map entry.
    ages_.erase(it->second.age);
    entries_.erase(it);
}

std::vector<PixelRect> TextRenderer::revealed(const TextLayout& layout, const TextTexture& tex,
                                              int maxVisible) {
    std::vector<PixelRect> out;
    const auto& lines = layout.lines();
    // A negative maxVisible shows nothing here, unlike in rasterise.
    const int shown = std::min(maxVisible, layout.characterCount());
    const float k = tex.scale; // texels per layout pixel
    const glm::vec2 texEnd = tex.origin + glm::vec2(tex.size) / k;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        // Rows: from the line's top to the next line's (the texture's edges for the first and last).
        const float top = li == 0 ? tex.origin.y : line.top;
        // Neighbouring lines share this boundary and round it alike, so their rectangles neither
        // overlap nor leave a gap.
        const float bottom = li + 1 < lines.size() ? lines[li + 1].top : texEnd.y;
        const int y0 = std::clamp(static_cast<int>(std::lround((top - tex.origin.y) * k)), 0, tex.size.y);
        const int y1 = std::clamp(static_cast<int>(std::lround((bottom - tex.origin.y) * k)), 0, tex.size.y);
        if (y1 <= y0) {
            continue;
        }
        // The line's characters left to right, each shown or not.
        std::vector<std::pair<float, bool>> cells; // left edge, shown
        std::vector<float> rights;
        float lineLeft = INFINITY;
        float lineRight = -INFINITY;
        for (int u = line.firstUnit; u < line.firstUnit + line.unitCount; ++u) {
            const auto& c = layout.character(u);
            // Units without width get no cell, so they cannot split a run.
            if (c.right <= c.left) {
                continue;
            }
            cells.push_back({c.left, u < shown});
            rights.push_back(c.right);
            lineLeft = std::min(lineLeft, c.left);
            lineRight = std::max(lineRight, c.right);
        }
        std::vector<std::size_t> order(cells.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        // Unit order is not screen order in right-to-left text, so runs are sought by left edge.
        // Only the indices are sorted, which keeps cells and rights paired.
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return cells[a].first < cells[b].first; });
        for (std::size_t i = 0; i < order.size();) {
            if (!cells[order[i]].second) {
                ++i;
                continue;
            }
            float left = cells[order[i]].first;
            float right = rights[order[i]];
            std::size_t j = i + 1;
            for (; j < order.size() && cells[order[j]].second; ++j) {
                right = std::max(right, rights[order[j]]);
            }
            // Cells 0-10, 10-18 and 18-30 with two units shown, origin.x -4 and k 2: the left end
            // moves to -4, the right end stops at 18, giving texels 0 to 44.
            if (left <= lineLeft) {
                left = tex.origin.x;
            }
            if (right >= lineRight) {
                right = texEnd.x;
            } else if (j < order.size()) {
                right = cells[order[j]].first; // up to where the next, hidden, character starts
            }
            const int x0 =
                std::clamp(static_cast<int>(std::lround((left - tex.origin.x) * k)), 0, tex.size.x);
            const int x1 =
                std::clamp(static_cast<int>(std::lround((right - tex.origin.x) * k)), 0, tex.size.x);
            if (x1 > x0) {
                out.push_back({x0, y0, x1 - x0, y1 - y0});
            }
            // Resumes at the hidden cell that ended the run; mixed directions can give a line
            // several runs.
            i = j;
        }
    }
    return out;
}

} // namespace plat

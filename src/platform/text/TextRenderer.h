#pragma once

#include "platform/render/RenderBackend.h"
#include "platform/text/TextLayout.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

// A layout rasterised to a texture; origin is the layout point (pixels, y down) at the texture's
// top-left corner, since overflowing text reaches outside its box. size is in texels, scale texels
// per layout pixel: a text is rasterised at the size it is drawn, so it is copied, not scaled.
struct TextTexture {
    TextureId id = 0;
    glm::ivec2 size{0};
    glm::vec2 origin{0.0f};
    float scale = 1.0f;
};

// Rasterises layouts with FreeType at the size they are drawn and keeps the textures by content,
// so a text that does not change is drawn from the same texture every frame, and a line being
// typed is rasterised once, whole, and revealed part by part (revealed). A text drawn at a new
// scale keeps its texture, drawn scaled, until the new scale has held for two frames (a text being
// zoomed is not rasterised every frame), or at once when it grows past twice the texture's. The
// textures are bounded by bytes: past BUDGET_BYTES the least recently drawn go, but never one
// drawn in the current frame.
class TextRenderer {
public:
    static constexpr std::size_t BUDGET_BYTES = 6u << 20;
    static constexpr float kMinScale = 0.125f;
    static constexpr float kMaxScale = 2.0f;

    // The whole layout's texture, drawn in the given frame at `scale` output pixels per layout
    // pixel. Id 0 for an empty text.
    TextTexture textureFor(const TextLayout& layout, RenderBackend& backend, std::uint64_t frame,
                           float scale = 1.0f);
    // Gives the layout's texture back (its line closed or its text changed); drawn again, it is
    // rasterised again.
    void release(const TextLayout& layout);
    // Pixels only, without a backend (tests and screenshots): bytes R, G, B, A, rows from the top.
    // The first maxVisible UTF-16 units are drawn (negative: all), at scale texels per layout pixel.
    static std::vector<std::uint32_t> rasterise(const TextLayout& layout, int maxVisible, glm::ivec2& size,
                                                glm::vec2& origin, float scale = 1.0f);
    // The parts of the whole layout's texture that show its first maxVisible UTF-16 units: per line,
    // each run of shown characters side by side, in texels (x, y, w, h), from a line's first
    // character to its last reaching the texture's edge (glyphs reach past their advance).
    static std::vector<PixelRect> revealed(const TextLayout& layout, const TextTexture& texture,
                                           int maxVisible);

    std::size_t cachedCount() const { return entries_.size(); }
    std::size_t cachedBytes() const { return bytes_; }
    std::uint64_t rasterisedCount() const { return rasterised_; }

private:
    struct Entry {
        TextTexture texture;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
        std::list<std::string>::iterator age;
        float askedScale = 0.0f; // a scale other than the texture's, asked in askedFrame
        std::uint64_t askedFrame = 0;
    };
    TextTexture make(const TextLayout& layout, RenderBackend& backend, float scale, std::size_t& bytes);
    void drop(std::unordered_map<std::string, Entry>::iterator it);

    RenderBackend* backend_ = nullptr; // only compared, to notice a new backend
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> ages_; // most recently drawn first
    std::size_t bytes_ = 0;
    std::uint64_t rasterised_ = 0;
};

} // namespace plat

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
// top-left corner, since overflowing text reaches outside its box.
struct TextTexture {
    TextureId id = 0;
    glm::ivec2 size{0};
    glm::vec2 origin{0.0f};
};

// Rasterises layouts with FreeType at the layout's size and keeps the textures by content, so a
// text that does not change is drawn from the same texture every frame.
class TextRenderer {
public:
    static constexpr std::size_t kCapacity = 256;

    // The first maxVisible UTF-16 units are drawn (negative: all). Id 0 for an empty text.
    TextTexture textureFor(const TextLayout& layout, int maxVisible, RenderBackend& backend);
    // Pixels only, without a backend (tests and screenshots): bytes R, G, B, A, rows from the top.
    static std::vector<std::uint32_t> rasterise(const TextLayout& layout, int maxVisible, glm::ivec2& size,
                                                glm::vec2& origin);
    std::size_t cachedCount() const { return entries_.size(); }
    std::uint64_t rasterisedCount() const { return rasterised_; }

private:
    struct Entry {
        TextTexture texture;
        std::list<std::string>::iterator age;
    };
    RenderBackend* backend_ = nullptr; // only compared, to notice a new backend
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> ages_; // most recent first
    std::uint64_t rasterised_ = 0;
};

} // namespace plat

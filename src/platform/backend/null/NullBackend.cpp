/*
 * Turns each drawing call into a DrawRecord, stamped with the clip and drawing owner in force at
 * that moment, and appends it to a list that beginFrame empties. Textures are just ids mapped to a
 * name, so a record carries the name its texture had when it was drawn. endFrame only counts the
 * frame, so the records stay readable until the next beginFrame.
 */
#include "platform/backend/null/NullBackend.h"

#include <algorithm>

namespace plat {

void NullBackend::beginFrame(Color clear) {
    records_.clear();
    clip_.reset();
    clear_ = clear;
}

void NullBackend::drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                TextureId texture) {
    ++counters_.triangleBatches;
    DrawRecord r;
    r.kind = DrawRecord::Kind::Triangles;
    r.vertexCount = static_cast<int>(vertices.size());
    r.indexCount = static_cast<int>(indices.size());
    r.texture = texture;
    if (auto it = textures_.find(texture); it != textures_.end()) {
        r.picture = it->second;
    }
    r.clip = clip_;
    r.owner = drawOwner_;
    // A call without vertices still leaves a record: its box stays at zero and it holds no points
    // or indices, though indexCount keeps the size that was passed.
    if (!vertices.empty()) {
        r.color = vertices.front().color;
        r.min = r.max = vertices.front().position;
        r.points.reserve(vertices.size());
        for (const Vertex& v : vertices) {
            r.min = glm::min(r.min, v.position);
            r.max = glm::max(r.max, v.position);
            r.points.push_back(v.position);
        }
        r.indices.assign(indices.begin(), indices.end());
    }
    records_.push_back(std::move(r));
}

void NullBackend::drawText(std::string_view utf8, glm::vec2 position, float pixelHeight, Color color) {
    ++counters_.texts;
    DrawRecord r;
    r.kind = DrawRecord::Kind::Text;
    r.text = std::string(utf8);
    r.color = color;
    r.min = position;
    r.max = position + measureText(utf8, pixelHeight);
    r.pixelHeight = pixelHeight;
    r.clip = clip_;
    r.owner = drawOwner_;
    records_.push_back(std::move(r));
}

TextureId NullBackend::createTexture(int width, int height, std::span<const std::uint32_t> rgba) {
    // Both sides are widened before multiplying, so a large size cannot overflow int. More pixels
    // than needed are accepted: 4 x 4 asks for at least 16. A refused call returns 0 and uses up
    // no id.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return 0;
    }
    const TextureId id = nextTexture_++;
    ++counters_.texturesMade;
    textures_.emplace(id, std::string{});
    return id;
}

void NullBackend::destroyTexture(TextureId id) {
    textures_.erase(id);
}

void NullBackend::nameTexture(TextureId id, std::string_view name) {
    if (auto it = textures_.find(id); it != textures_.end()) {
        it->second = std::string(name);
    }
}

void NullBackend::setClip(std::optional<PixelRect> clip) {
    clip_ = clip;
}

void NullBackend::endFrame() {
    ++counters_.frames;
}

bool NullBackend::saveScreenshot(const std::filesystem::path&) {
    return false;
}

std::vector<std::string> NullBackend::labels() const {
    std::vector<std::string> out;
    for (const DrawRecord& r : records_) {
        if (r.kind == DrawRecord::Kind::Text) {
            out.push_back(r.text);
        }
    }
    return out;
}

} // namespace plat
